#pragma once

#include <vector>

#include "game/framework/ui/popups/popup_base.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes::MainMenu {
class RewardsPopupItem;
}  // namespace Prototypes::MainMenu

namespace Prototypes::Duvodoved::Gameplay {

// The end of a run, won or lost. Its parts and the collected rewards pop in one by one, and then a tap on the
// background goes on.
class ResultsPopup : public PopupBase {
 public:
  struct Settings : SettingsBase {
    Callback<> OnContinueClicked;
    RewardList CollectedRewards;
  };

  // Of each pop-in, and from its start to the next.
  static constexpr float m_animationsTime = 0.1f;

  void ShowPopup(const SettingsBase& _settings) override;

 private:
  using Objects = std::vector<Ref<Object>>;

  void BackgroundClickDetected() override;
  Routine Appear();
  Routine PopIn(Objects _objects);
  Objects SpawnRewards(const RewardList& _rewards);
  bool CanShowRewards() const { return !settings.CollectedRewards.empty(); }
  void HideObjectsToAppear();

  Ref<Prototypes::MainMenu::RewardsPopupItem> itemPrefab;
  Ref<Transform> itemsParent;
  Ref<Object> rewardsTitle;
  Objects gameObjectsToAppearBeforeRewards;
  Objects gameObjectsToAppearAfterRewards;
  AudioEvent PlayShowSFX;
  Settings settings;
  BOOST_DESCRIBE_CLASS(ResultsPopup, (PopupBase), (), (),
                       (itemPrefab, itemsParent, rewardsTitle, gameObjectsToAppearBeforeRewards,
                        gameObjectsToAppearAfterRewards, PlayShowSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
