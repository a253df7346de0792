#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/meta/missions/framework/mission.h"

namespace Prototypes::Missions {

// The row of one mission: its text, progress and reward, and a button while the reward waits to be claimed.
class MissionCollectionItem : public Component {
 public:
  virtual void SetMission(Ref<IMission> _mission);
  virtual void MarkAsCompleted();
  void PlayHideAnimation(Callback<> _onComplete) { showHideAnimation->Hide(std::move(_onComplete)); }

  IMission& GetMission() const { return *mission; }
  // Its place among the rows of one fill, before they were sorted.
  int GetCollectionItemIndex() const { return collectionItemIndex; }
  void SetCollectionItemIndex(int _index) { collectionItemIndex = _index; }

  Event<MissionCollectionItem&> ButtonClicked;

 protected:
  void OnCreate() override;

 private:
  void ShowReward();
  void UpdateButtons();

  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<Image> rewardImage;
  Ref<Label> rewardAmountText;
  Ref<Slider> progressSlider;
  Ref<Label> progressText;
  Ref<Label> descriptionText;
  Ref<Button> claimRewardButton;
  Ref<Button> goToMissionButton;
  Ref<Image> missionCompletedImage;
  Ref<IMission> mission;
  int collectionItemIndex = 0;
  BOOST_DESCRIBE_CLASS(MissionCollectionItem, (Component), (), (),
                       (showHideAnimation, rewardImage, rewardAmountText, progressSlider, progressText, descriptionText,
                        claimRewardButton, goToMissionButton, missionCompletedImage))
};

// A list of missions: those that wait to be claimed on top, then those in progress, then the finished.
class MissionsCollection : public Component {
 public:
  // Replaces all rows, and leaves out the missions that are not allowed.
  void ShowCollection(const MissionList& _missions);
  void HideCollection();
  void MissionItemRewardClaimed(MissionCollectionItem& _item);

  Event<MissionCollectionItem&> CollectionItemButtonClicked;

 private:
  void SortItems();

  Ref<MissionCollectionItem> collectionItemPrefab;
  Ref<Transform> collectionsItemsParent;
  std::vector<Ref<MissionCollectionItem>> collectionItems;
  BOOST_DESCRIBE_CLASS(MissionsCollection, (Component), (), (), (collectionItemPrefab, collectionsItemsParent))
};

}  // namespace Prototypes::Missions
