/*
 * Builds the rows of a mission list and keeps them in order: rewards to claim on top, finished
 * missions at the bottom. Showing a list destroys the old rows and clones a new one for each
 * mission that may be used. A row only reports its clicks, which the collection passes on; neither
 * claims anything, so MissionItemRewardClaimed is to be called after the claim.
 */
#include "game/meta/missions/framework/missions_collection.h"

#include "engine/ui/controls/scroll_view.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes::Missions {

void MissionCollectionItem::OnCreate() {
  for (const Ref<Button>& button : {claimRewardButton, goToMissionButton}) {
    button->OnClick.Add(this, [this] { ButtonClicked.Raise(*this); });
  }
}

void MissionCollectionItem::SetMission(Ref<IMission> _mission) {
  mission = _mission;
  ShowReward();
  const auto [current, required] = mission->GetProgress();
  // A mission that requires nothing shows a full bar instead of dividing by zero; 3 of 12 gives
  // 0.25.
  progressSlider->SetValue(required > 0 ? current / required : 1);
  progressText->SetText(fmt::format("{0}/{1}", current, required));
  descriptionText->SetText(mission->GetMissionDescription());
  UpdateButtons();
}

// Fills the bar without asking for the progress. The buttons still go by the mission's own state.
void MissionCollectionItem::MarkAsCompleted() {
  progressSlider->SetValue(1);
  UpdateButtons();
}

void MissionCollectionItem::ShowReward() {
  const std::vector<const IMissionReward*> rewards = mission->GetRewards();
  // An empty list ends here as well, and the image and the amount stay as they were.
  if (rewards.size() != 1) return Logger::Log("Mission colletion item has more than one reward, this is not supported");
  rewardImage->SetSprite(rewards[0]->GetImage());
  rewardAmountText->SetText(rewards[0]->GetDescription());
}

void MissionCollectionItem::UpdateButtons() {
  claimRewardButton->GetObject().SetActive(mission->IsWaitingForClaim());
  goToMissionButton->GetObject().SetActive(false);
  missionCompletedImage->GetObject().SetActive(mission->IsFinished());
}

void MissionsCollection::ShowCollection(const MissionList& _missions) {
  HideCollection();
  for (const Ref<IMission>& mission : _missions) {
    if (!mission->IsAllowedToUse()) continue;
    MissionCollectionItem& item = Clone(collectionItemPrefab, collectionsItemsParent);
    item.SetMission(mission);
    // Counts the rows shown, not the missions given: if the first of three is skipped, the others
    // get 0 and 1. Sorting does not change it.
    item.SetCollectionItemIndex(static_cast<int>(collectionItems.size()));
    item.ButtonClicked.Add(this, [this](MissionCollectionItem& _item) { CollectionItemButtonClicked.Raise(_item); });
    collectionItems.push_back(item);
    if (mission->IsFinished()) item.MarkAsCompleted();
  }
  SortItems();
  if (const auto list = collectionsItemsParent->GetComponentInParents<ScrollView>()) {
    UIUtility::ScrollToScrollRectTop(*list);
  }
}

void MissionsCollection::HideCollection() {
  for (const Ref<MissionCollectionItem>& item : std::exchange(collectionItems, {})) item->GetObject().DestroyNow();
}

void MissionsCollection::MissionItemRewardClaimed(MissionCollectionItem& _item) {
  _item.MarkAsCompleted();
  SortItems();
}

void MissionsCollection::SortItems() {
  for (const Ref<MissionCollectionItem>& item : collectionItems) {
    if (item->GetMission().IsFinished()) item->GetTransform().SetAsLastSibling();
  }
  // Runs backwards because each row is put above the one before: if A and C of A, B, C wait for a
  // claim, C goes to the top and then A, which gives A, C, B. Only the order on screen changes,
  // not that of the vector.
  for (auto item = collectionItems.rbegin(); item != collectionItems.rend(); ++item) {
    if ((*item)->GetMission().IsWaitingForClaim()) (*item)->GetTransform().SetSiblingIndex(0);
  }
}

}  // namespace Prototypes::Missions
