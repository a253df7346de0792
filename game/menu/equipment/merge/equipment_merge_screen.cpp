/*
 * Drives the merge panel. A tap on a grid item is checked, starts a merge if none is running, and
 * sends the cell flying to the next free slot; the item goes to the merger only when the flight
 * ends. The merger's events come back here to update the grid and the progress bar, and a
 * completed merge shows the result and resets all three. Listeners are wired only between
 * OpenScreen and CloseScreen.
 */
#include "game/menu/equipment/merge/equipment_merge_screen.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/equipment/merge/merge_collection.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/rewards_popup.h"

namespace Prototypes::Equipment {

void EquipmentMergeScreen::OnCreate() {
  equipmentToMergeSlotMover.emplace(touchesBlockObject, GetTransform(), buttonToMergeSlotAnimTime);
  mergeSliderAnimator.Init(MergeProcessSliderAnimator::Settings(mergeProgressSlider, mergeSliderAnimSpeed));
}

void EquipmentMergeScreen::OpenScreen() {
  if (std::exchange(isOpened, true)) return Logger::Log("Equipment merge screen already opened");
  graphics->SetActive(true);
  showHideAnimation->Show({});
  SetListenersState(true);
  MainMenu::MainMenuManager::UIManager().SetBottomUIState(false);
  ShowEquipmentCollection();
}

void EquipmentMergeScreen::CloseScreen() {
  if (!std::exchange(isOpened, false)) return;
  // The flight is ended first, while the slot it heads for is still in use.
  equipmentToMergeSlotMover->CompleteFlight();
  // The graphics go off in the callback, since doing it at once would cut the animation short.
  showHideAnimation->Hide({this, [this] { graphics->SetActive(false); }});
  SetListenersState(false);
  MainMenu::MainMenuManager::UIManager().SetBottomUIState(true);
  mergeScreenEquipmentCollection->ClearCollection();
  // No reshow, as the grid has just been cleared for closing.
  StopMergingProcess(false);
  OnScreenCloseStarted.Raise();
}

void EquipmentMergeScreen::SetListenersState(bool _isListening) {
  const auto wire = [&](auto& _event, auto _handler) {
    // Removing first means that a repeated call cannot add a handler twice.
    _event.Remove(this);
    if (_isListening) _event.Add(this, _handler);
  };
  wire(mergeScreenEquipmentCollection->OnButtonClicked, &EquipmentMergeScreen::TryAddEquipmentToMergeProcess);
  wire(equipmentMerger->OnEquipmentRemovedFromSlot, &EquipmentMergeScreen::EquipmentRemovedFromMergeSlot);
  wire(equipmentMerger->OnMergeCompleted, &EquipmentMergeScreen::OnMergeCompleted);
  wire(closeButton->OnClick, &EquipmentMergeScreen::CloseScreen);
}

void EquipmentMergeScreen::ShowEquipmentCollection() { mergeScreenEquipmentCollection->ShowCollection(true); }

void EquipmentMergeScreen::TryAddEquipmentToMergeProcess(EquipmentButton& _button) {
  // A second finger may have been down before the blocker came up.
  if (equipmentToMergeSlotMover->IsMoving()) return;
  const auto* cell = dynamic_cast<MergeEquipmentButton*>(&_button);
  if (!cell) {
    return Logger::Log("Equipment merge screen: wrong equipment button data type detected!", _button.GetObject());
  }

  const EquipmentPtr item = cell->GetData();
  // A checked cell is already in the merge, so a tap takes it out. The grid is updated later,
  // through the merger's removal event.
  if (cell->IsCheckMarkEnabled()) return equipmentMerger->RemoveEquipmentFromMergingProcess(item);
  if (!CanAddOrExplain(*item)) return;

  // Must come before the next check, which needs slots to be laid out. While a merge is running it
  // does nothing.
  equipmentMerger->TryStartMergingProcess(*item);
  // An item that does not match the main one ends here without a message.
  if (!equipmentMerger->CanAddEquipmentToMerge(*item)) return;
  equipmentToMergeSlotMover->MoveAndResetPosition(UiOf(*cell), UiOf(*equipmentMerger->GetNextNotUsedMergeSlot()),
                                                  {this, [this, item] { AddEquipmentToMergeProcess(item); }});
}

bool EquipmentMergeScreen::CanAddOrExplain(const EquipmentData& _item) const {
  // With no merge running this test passes, so the first item can fail only on its rarity.
  if (!equipmentMerger->CanAddMoreEquipmentToMerge()) {
    GlobalUIManager::Instance()->ShowMessage("No more items required");
    return false;
  }
  if (!EquipmentMerger::CanIncreaseEquipmentsRarity(_item)) {
    GlobalUIManager::Instance()->ShowMessage("Max rarity equipment!");
    return false;
  }
  return true;
}

void EquipmentMergeScreen::AddEquipmentToMergeProcess(const EquipmentPtr& _item) {
  // The merger checks the item afresh on arrival; if it refuses, the grid and the bar stay as they
  // were.
  if (!equipmentMerger->AddEquipmentToMerge(_item)) return;
  mergeScreenEquipmentCollection->EquipmentSelectedForMerge(_item);
  mergeSliderAnimator.SetTarget(equipmentMerger->GetSlotsFilledPercent());
}

void EquipmentMergeScreen::EquipmentRemovedFromMergeSlot(const EquipmentPtr& _item) {
  // The event arrives with the slot emptied but the gap not yet closed, so an empty first slot
  // means that the main item was taken out.
  if (!equipmentMerger->ContainsMainMergeEquipment()) return StopMergingProcess(true);
  mergeScreenEquipmentCollection->EquipmentRemovedFromMerge(*_item);
  // With three slots, taking one of two items out sends the bar from 2/3 to 1/3.
  mergeSliderAnimator.SetTarget(equipmentMerger->GetSlotsFilledPercent());
}

void EquipmentMergeScreen::StopMergingProcess(bool _reshowCollection) {
  equipmentMerger->StopMergingProcess();
  mergeScreenEquipmentCollection->StopMergeProcess();
  mergeSliderAnimator.SetTarget(0);
  if (_reshowCollection) ShowEquipmentCollection();
}

void EquipmentMergeScreen::OnMergeCompleted(const EquipmentPtr& _result) {
  MainMenu::RewardsPopup::Settings reward;
  reward.Rewards = {std::make_shared<EquipmentRewardData>(_result)};
  reward.Rewards.front()->Text = std::to_string(0);  // Shown as no amount.
  MainMenu::MainMenuManager::UIManager().ShowRewardsPopup(reward);

  // The merger has already stopped itself by now, so this resets the grid and the bar and shows
  // the collection anew without the used items.
  StopMergingProcess(true);
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent("MergedEquipment",
                                                             platform::EnumName(_result->GetRarity()),
                                                             _result->ConstantEquipmentData->GetUniqueIdentifier());
  EquipmentMerged.Raise(*_result);
}

}  // namespace Prototypes::Equipment
