/*
 * Fills the merge grid and orders its cells around the merge in progress. mergeEquipment is the
 * shared state: empty means that no merge is under way, and otherwise its front is the main item,
 * which decides what moves up and what is locked. ShowEquipmentCollection rebuilds order, locks
 * and marks from that list after a fill, so the list has to be updated before the grid is shown
 * again. Cells are reused, and drop their old state in SetSettings.
 */
#include "game/menu/equipment/merge/merge_collection.h"

#include "game/menu/equipment/collection/equipment_category_selection_menu.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/meta/notifications/notification_sign_spawner.h"

namespace Prototypes::Equipment {
namespace {

// Gives null for a cell of another class and for a null pointer alike, so a failed lookup can be
// passed straight in; callers test the result.
MergeEquipmentButton* AsMergeButton(const Ref<EquipmentButton>& _cell) {
  auto* cell = dynamic_cast<MergeEquipmentButton*>(_cell.Get());
  if (!cell) Logger::LogError("Merge equipment collection controller: wrong type of button detected");
  return cell;
}

}  // namespace

void MergeEquipmentButton::SetSettings(const Settings& _settings) {
  EquipmentButton::SetSettings(_settings);
  // A pooled cell may still carry the lock, mark or badge of its last use.
  SetLockState(false);
  SetCheckMarkState(false);
  RemoveNotificationSign();
}

void MergeEquipmentButton::ResetAndHide() {
  EquipmentButton::ResetAndHide();
  // The pool outlives the menu, and the sign must not go there with the cell.
  RemoveNotificationSign();
}

void MergeEquipmentButton::SetLockState(bool _locked) {
  lockParent->SetActive(_locked);
  isClickAllowed = !_locked;
}

void MergeEquipmentButton::SetCheckMarkState(bool _enabled) {
  checkMarkParent->SetActive(_enabled);
  isCheckMarkEnabled = _enabled;
}

void MergeEquipmentButton::SetNotificationSignState(bool _enabled) {
  Notifications::NotificationSignSpawner::Of(GetObject()).SetSignState(_enabled, graphic->GetTransform());
}

void MergeEquipmentButton::ButtonClicked() {
  if (isClickAllowed) EquipmentButton::ButtonClicked();
}

void MergeScreenEquipmentCollectionController::ShowEquipmentCollection(const SlotTypes& _slotTypes,
                                                                       const DataTypes& _dataTypes) {
  EquipmentCollectionController::ShowEquipmentCollection(_slotTypes, _dataTypes);
  ShowMergeReadyEquipmentInFront();
  if (!IsMergingInProgress()) return;

  // The main item's own filter stays live during a merge, and a fill wipes all marks.
  ShowMergeCompatibleEquipmentInFront(*mergeEquipment.front());
  for (const EquipmentPtr& item : mergeEquipment) SetCheckMarkOnEquipmentButtonState(*item, true);
  categorySelectionMenu->SetButtonsInteraction(false);
  categorySelectionMenu->SetButtonCategoryButtonInteraction(mergeEquipment.front()->GetSlotType(), true);
}

void MergeScreenEquipmentCollectionController::ShowEquipmentsOfType(EquipmentSlotType _type,
                                                                    bool _categoryButtonsEnabled) {
  ShowEquipmentCategory(_type);
  categorySelectionMenu->SelectCategoryType(_type);
  // The blanket setting goes first, and the shown category is then switched back on; with false,
  // its button is the one that still responds.
  categorySelectionMenu->SetButtonsInteraction(_categoryButtonsEnabled);
  categorySelectionMenu->SetButtonCategoryButtonInteraction(_type, true);
}

void MergeScreenEquipmentCollectionController::EquipmentSelectedForMerge(EquipmentPtr _item) {
  // Read before the push, since the list is no longer empty after it. The push in turn comes
  // before the grid is shown, so that a fill finds the main item in the list.
  const bool isMain = !IsMergingInProgress();
  mergeEquipment.push_back(_item);
  if (isMain) {
    ShowEquipmentsOfType(_item->GetSlotType(), false);
    ScrollToTop();
  } else {
    SetCheckMarkOnEquipmentButtonState(*_item, true);
  }
}

void MergeScreenEquipmentCollectionController::EquipmentRemovedFromMerge(const EquipmentData& _item) {
  SetCheckMarkOnEquipmentButtonState(_item, false);
  // The id is copied into the lambda because _item may be owned by the very entry being erased.
  std::erase_if(mergeEquipment, [id = _item.GetId()](const EquipmentPtr& _each) { return _each->GetId() == id; });
  if (mergeEquipment.empty()) EquipmentMergingOver();
}

void MergeScreenEquipmentCollectionController::EquipmentMergingOver() {
  // Cleared first, or the refill would still see a merge and lock cells again.
  StopMergeProcess();
  ShowCollection(true);
}

Ref<EquipmentButton> MergeScreenEquipmentCollectionController::GetEquipmentButtonByData(
    const EquipmentData& _item) const {
  for (const Ref<EquipmentButton>& cell : GetSpawnedButtons()) {
    if (cell->IsOnScreen() && cell->GetData()->CompareTo(_item)) return cell;
  }
  Logger::LogError("Merge screen collection button not found, required button data identifier " +
                   _item.UniqueEquipmentData.ConstantDataIndentifier);
  return nullptr;
}

void MergeScreenEquipmentCollectionController::ShowMergeReadyEquipmentInFront() {
  const Buttons cells = GetSpawnedButtons();
  EquipmentList items;
  // Each cell adds one item, so items[i] belongs to cells[i], and an index found in one list
  // serves the other.
  for (const Ref<EquipmentButton>& cell : cells) items.push_back(cell->GetData());

  Buttons ready;
  for (const EquipmentPtr& item : EquipmentMerger::GetMergeReadyEquipment(items)) {
    ready.push_back(cells[std::ranges::find(items, item) - items.begin()]);
    if (MergeEquipmentButton* cell = AsMergeButton(ready.back())) cell->SetNotificationSignState(true);
  }
  MoveToFront(ready);
}

void MergeScreenEquipmentCollectionController::ShowMergeCompatibleEquipmentInFront(const EquipmentData& _main) {
  Ref<EquipmentButton> mainCell;
  Buttons front;
  for (const Ref<EquipmentButton>& cell : GetSpawnedButtons()) {
    if (!cell->IsOnScreen()) continue;
    if (cell->GetData()->CompareTo(_main)) {
      mainCell = cell;
    } else if (EquipmentMerger::IsEquipmentsDataCompatibleForMerge(_main, *cell->GetData())) {
      front.push_back(cell);
    }
  }
  if (!mainCell) return Logger::LogError("Merge screen equipment controller: main merge equipment button not found!");

  // The main item goes behind the cells that are compatible with it. What is outside this group
  // gets locked, including cells skipped above as off screen; SetSettings unlocks them on reuse.
  front.push_back(mainCell);
  for (const Ref<EquipmentButton>& other : MoveToFront(front)) {
    if (MergeEquipmentButton* cell = AsMergeButton(other)) cell->SetLockState(true);
  }
}

EquipmentCollectionSpawner::Buttons MergeScreenEquipmentCollectionController::MoveToFront(const Buttons& _front) {
  Buttons others = GetSpawnedButtons();
  std::erase_if(others, [&](const auto& _cell) { return std::ranges::find(_front, _cell) != _front.end(); });
  // Each call sends a cell to the end, so the front group and then the rest line up in order. With
  // cells A B C D and front C A, the first loop gives B D C A and the second C A B D.
  for (const Ref<EquipmentButton>& cell : _front) cell->GetTransform().SetAsLastSibling();
  for (const Ref<EquipmentButton>& cell : others) cell->GetTransform().SetAsLastSibling();
  return others;
}

void MergeScreenEquipmentCollectionController::SetCheckMarkOnEquipmentButtonState(const EquipmentData& _item,
                                                                                  bool _enabled) {
  if (MergeEquipmentButton* cell = AsMergeButton(GetEquipmentButtonByData(_item))) cell->SetCheckMarkState(_enabled);
}

}  // namespace Prototypes::Equipment
