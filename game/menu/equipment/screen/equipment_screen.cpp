/*
 * Runs the equipment tab by changing the inventory and then redrawing from it, so that slots,
 * model, stats and collection follow one source. Init builds the slot controller and must come
 * before OpenScreen, which wires the buttons and events that CloseScreen unwires. A tap on a cell
 * or a filled slot opens the item popup, whose callbacks lead back here to equip, unequip, upgrade
 * or reset. When these succeed they end in UpdateVisuals, which does nothing while the tab is
 * closed.
 */
#include "game/menu/equipment/screen/equipment_screen.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/prices/purchaser.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/collection/equipment_collection_controller.h"
#include "game/menu/equipment/info/equipment_reset_popup.h"
#include "game/menu/equipment/merge/equipment_merge_screen.h"
#include "game/menu/equipment/screen/player_model.h"
#include "game/menu/equipment/screen/player_stats.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"

namespace Prototypes::Equipment {
namespace {

using DataType = EquipmentManager::DataType;
using PopupType = EquipmentInfoPopup::PopupType;

EquipmentManager& Inventory() { return *EquipmentManager::Instance(); }

// Changes the inventory alone; callers redraw once when they are done.
void UnequipAll() {
  for (const EquipmentPtr& worn : Inventory().GetEquipmentData(DataType::Equipped)) {
    Inventory().UnequipEquipment(worn->UniqueEquipmentData);
  }
}

void Track(std::string _action, const EquipmentData& _data, std::optional<double> _value = {}) {
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent(
      MainMenuCategory::Equipment, std::move(_action), _data.ConstantEquipmentData->GetUniqueIdentifier(), _value);
}

}  // namespace

void EquipmentScreen::Init() {
  // A second Init would build another slot controller and add the close handler again.
  if (equippedEquipmentSlots) return;
  equippedEquipmentSlots.emplace(equipmentSlots, Inventory().GetRaritySettings());
  // Stays wired while the tab is closed, when UpdateVisuals simply returns.
  equipmentMergeScreen->OnScreenCloseStarted.Add(this, &EquipmentScreen::UpdateVisuals);
}

void EquipmentScreen::OpenScreen() {
  if (isOpened || !equippedEquipmentSlots) return Logger::LogError("Equipment screen can't be opened");
  // Set before UpdateVisuals below, which returns early while this is false.
  isOpened = true;
  for (const Ref<Object>& target : objectsToShow) target->SetActive(true);
  SetListenersState(true);
  UpdateVisuals();
  AudioManager::SetStateValue(musicState);
}

void EquipmentScreen::CloseScreen() {
  // Lets a repeated close, or one before the first opening, pass without effect.
  if (!std::exchange(isOpened, false)) return;
  for (const Ref<Object>& target : objectsToShow) target->SetActive(false);
  SetListenersState(false);
  ClearEquipmentCollection();
}

void EquipmentScreen::SetListenersState(bool _isListening) {
  const auto wire = [&](auto& _event, auto _handler) {
    // Removing first keeps handlers from piling up if listening is switched on twice in a row.
    _event.Remove(this);
    if (_isListening) _event.Add(this, _handler);
  };
  wire(equipmentCollection->OnButtonClicked,
       [this](EquipmentButton& _cell) { ShowEquipmentInfoPopup(_cell.GetData(), PopupType::EquipItem); });
  wire(equippedEquipmentSlots->OnSlotClick, [this](EquipmentSlot& _slot) {
    if (!_slot.IsEmpty()) ShowEquipmentInfoPopup(_slot.GetData(), PopupType::UnequipItem);
  });
  wire(removeAllEquipmentButton->OnClick, &EquipmentScreen::RemoveAllEquipment);
  wire(autoSelectEquipmentButton->OnClick, &EquipmentScreen::AutoSelectEquipment);
  wire(openEquipmentMergeScreenButton->OnClick, &EquipmentScreen::OpenEquipmentMergeScreen);
  wire(Currency::CurrencyManager::OnCurrencyChanged, [this] { UpdateVisuals(); });
}

void EquipmentScreen::UpdateVisuals() {
  if (!isOpened) return;
  SetEquippedEquipment();
  SetEquipmentCollection();
}

void EquipmentScreen::SetEquippedEquipment() {
  // The loop below touches only slots that have a worn item, so a slot that has just been emptied
  // would keep its old picture without this reset.
  equippedEquipmentSlots->RemoveAllEquipmentVisuals();
  if (playerModel) playerModel->RemoveAllEquipment();
  for (const EquipmentPtr& worn : Inventory().GetEquipmentData(DataType::Equipped)) {
    equippedEquipmentSlots->ShowEquipmentVisuals(worn);
    if (playerModel) playerModel->SetEquipment(*worn);
  }
  for (const Ref<PlayerStats>& stats : statsUI) stats->UpdateStats();
}

void EquipmentScreen::SetEquipmentCollection() { equipmentCollection->ShowCollection(true); }

void EquipmentScreen::ClearEquipmentCollection() { equipmentCollection->ClearCollection(); }

Ref<EquipmentButton> EquipmentScreen::GetFirstEquipmentButton() const {
  return equipmentCollection->GetFirstEquipmentButton();
}

Ref<EquipmentSlot> EquipmentScreen::GetEquipmentSlot(EquipmentSlotType _slotType) const {
  return equippedEquipmentSlots ? equippedEquipmentSlots->GetEquipmentSlotByType(_slotType) : nullptr;
}

void EquipmentScreen::EquipEquipment(EquipmentPtr _data) {
  Inventory().EquipEquipment(_data->UniqueEquipmentData);
  UpdateVisuals();
}

void EquipmentScreen::TryUnequipEquipment(EquipmentPtr _data) {
  // _data only names the slot type here: what comes off is the item now in that slot, and an empty
  // slot ends the call.
  const Ref<EquipmentSlot> slot = GetEquipmentSlot(_data->GetSlotType());
  if (!slot || slot->IsEmpty()) return;
  Inventory().UnequipEquipment(slot->GetData()->UniqueEquipmentData);
  UpdateVisuals();
}

void EquipmentScreen::RemoveAllEquipment() {
  UnequipAll();
  UpdateVisuals();
}

void EquipmentScreen::AutoSelectEquipment() {
  // What was worn comes off first, and so competes with the rest of the collection below.
  UnequipAll();
  for (const EquipmentSlotType slotType : platform::EnumValues<EquipmentSlotType>()) {
    const EquipmentList items =
        EquipmentCollectionSpawner::GetEquipmentsToShowInCollection({slotType}, {DataType::Collected});
    // Pairs compare rarity first and level second: (2, 1) beats (1, 9), and (2, 5) beats (2, 3).
    // Of equal items the first is kept, and an empty list gives end(), which leaves the slot
    // empty.
    const auto best = std::ranges::max_element(
        items, {}, [](const EquipmentPtr& _item) { return std::pair(_item->GetRarity(), _item->GetLevel()); });
    if (best != items.end()) Inventory().EquipEquipment((*best)->UniqueEquipmentData);
  }
  UpdateVisuals();
}

void EquipmentScreen::OpenEquipmentMergeScreen() { equipmentMergeScreen->OpenScreen(); }

void EquipmentScreen::ShowEquipmentInfoPopup(EquipmentPtr _data, PopupType _popupType) {
  // The item is captured by value because the popup calls back later, when the cell or slot it
  // came from may show something else.
  const auto confirm = [this, _data, _popupType] {
    _popupType == PopupType::UnequipItem ? TryUnequipEquipment(_data) : EquipEquipment(_data);
    CloseEquipmentPopup();
  };
  EquipmentInfoPopup::PopupSettings card;
  card.EquipmentData = _data;
  card.PopupType = _popupType;
  card.OnConfirmClicked = {this, confirm};
  card.OnUpgradeClicked = {this, [this, _data] { TryUpgradeEquipment(_data); }};
  card.OnResetClicked = {this, [this, _data] { ResetEquipment(_data); }};
  card.OnExitClicked = {this, &EquipmentScreen::CloseEquipmentPopup};
  infoPopup->ShowPopup(card);
}

void EquipmentScreen::TryUpgradeEquipment(EquipmentPtr _data) {
  Inventory().TryLevelUpEquipment(std::move(_data), {this, &EquipmentScreen::LevelUpCompleted});
}

void EquipmentScreen::LevelUpCompleted(bool _isSuccessful, const EquipmentPtr& _data) {
  if (!_isSuccessful) {
    // The maximum level is tested before prices, so a fully levelled item is not reported as a
    // failed purchase.
    return GlobalUIManager::Instance()->ShowMessage(
        Inventory().IsMaxLevelEquipment(*_data) ? "Max equipment level"
                                                : Purchaser::GetUnsuccessfulPurchaseMessage(_data->GetLevelUpPrices()));
  }
  infoPopup->EquipmentUpgraded(_data);
  UpdateVisuals();
  Track("LevelUpPurchased", *_data, _data->GetLevel());
}

void EquipmentScreen::ResetEquipment(EquipmentPtr _data) {
  MainMenu::RewardsPopup::Settings refund;
  // Worked out while the item still has its levels; after the reset there would be nothing left to
  // count the refund from.
  refund.Rewards = EquipmentResetPopup::GetEquipmentLevelDownRewardData(_data);
  Inventory().ResetEquipmentLevel(_data);
  Track("EquipmentReset", *_data);

  // The item is already reset here, but the info popup is told when the rewards popup starts to
  // close, so the handler keeps its own copy of the pointer until then.
  refund.OnExitStarted = {this, [this, _data] {
                            infoPopup->EquipmentResetted(_data);
                            UpdateVisuals();
                          }};
  MainMenu::MainMenuManager::UIManager().ShowRewardsPopup(refund);
}

}  // namespace Prototypes::Equipment
