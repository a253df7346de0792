/*
 * Runs a merge from its first item to the finished result. Starting lays out as many slots as the
 * next rarity takes; adding fills them in order and prepares the result from the main item; a tap
 * on the ready result trades the ingredients for it in the inventory. The pooler's used objects
 * are the record of the slots in play, and questions about progress are answered from them.
 * Stopping empties the slots, gives them back and clears the result.
 */
#include "game/menu/equipment/merge/equipment_merger.h"

#include "game/menu/equipment/inventory/equipment_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {
namespace {

// Used only for an item without a next rarity, after the error is logged.
constexpr int DEFAULT_MERGE_AMOUNT = 3;
// In degrees, which puts the main slot at the top of the circle.
constexpr float MAIN_SLOT_ANGLE = 90;

std::string Describe(const EquipmentData& _item) {
  return _item.UniqueEquipmentData.ConstantDataIndentifier + " " + platform::EnumName(_item.GetRarity());
}

}  // namespace

std::optional<Rarity> EquipmentMerger::TryGetNextEquipmentRarity(const EquipmentData& _item) {
  return RaritySettingsData::TryGetNextRarity(_item.GetRarity());
}

bool EquipmentMerger::CanIncreaseEquipmentsRarity(const EquipmentData& _item) {
  return TryGetNextEquipmentRarity(_item).has_value();
}

bool EquipmentMerger::IsEquipmentsDataCompatibleForMerge(const EquipmentData& _first, const EquipmentData& _second) {
  // Level is not compared, so copies of different levels can be merged.
  return _first.GetSlotType() == _second.GetSlotType() && _first.GetRarity() == _second.GetRarity() &&
         _first.ConstantEquipmentData->GetUniqueIdentifier() == _second.ConstantEquipmentData->GetUniqueIdentifier();
}

int EquipmentMerger::GetRequiredEquipmentsAmountForMerge(const EquipmentData& _item) {
  const std::optional<Rarity> next = TryGetNextEquipmentRarity(_item);
  if (!next) {
    Logger::LogError("Equipment merger: can't get required equipments amount for merge " + Describe(_item));
    return DEFAULT_MERGE_AMOUNT;
  }
  const int amount =
      EquipmentManager::Instance()->GetRaritySettings().GetRequiredEquipmentsAmountForRarityIncrease(*next);
  if (amount < 1) Logger::LogError("Equipment merger: merge amount is below 1 for " + Describe(_item));
  // An amount below 1 is still returned, and callers take it to mean that no merge is possible.
  return amount;
}

EquipmentList EquipmentMerger::GetMergeReadyEquipment(const EquipmentList& _items) {
  EquipmentList ready;
  // Adding to i, rather than subtracting from the size, keeps an empty list from wrapping round.
  for (size_t i = 0; i + 1 < _items.size(); ++i) {
    const EquipmentPtr& first = _items[i];
    // An item already in the list came in with an earlier copy's group. A kind with too few copies
    // is tried again from its later ones, where the group is smaller still and fails again.
    if (!first || !CanIncreaseEquipmentsRarity(*first) || std::ranges::find(ready, first) != ready.end()) continue;

    EquipmentList group;
    // Searching from i is enough, as a full group begins at its first copy. For kinds A, B, A, A
    // with three required, the three A's are taken and B is not.
    std::copy_if(_items.begin() + i, _items.end(), std::back_inserter(group), [&](const EquipmentPtr& _item) {
      return _item && IsEquipmentsDataCompatibleForMerge(*first, *_item);
    });
    const int required = GetRequiredEquipmentsAmountForMerge(*first);
    if (required >= 1 && std::ssize(group) >= required) ready.insert(ready.end(), group.begin(), group.end());
  }
  return ready;
}

void EquipmentMerger::OnCreate() {
  mergeSlotsPooler.emplace(mergeSlotPrefab, mergeSlotsParent);
  mergeResultSlot->OnSlotClicked.Add(this, &EquipmentMerger::StartEquipmentMerge);
  mergeResultSlot->Show();
}

void EquipmentMerger::TryStartMergingProcess(const EquipmentData& _equipmentData) {
  // A running merge keeps its slots, so this may be called for every item tapped.
  if (isMerging) return;
  if (!CanIncreaseEquipmentsRarity(_equipmentData)) {
    return Logger::LogError("Equipement merger: can't start merging process, equipment already max rarity " +
                            Describe(_equipmentData));
  }
  const int amount = GetRequiredEquipmentsAmountForMerge(_equipmentData);
  isMerging = amount >= 1;
  for (int i = 0; i < amount; ++i) {
    EquipmentMergeSlot& slot = mergeSlotsPooler->GetObject();
    // Paired with the removal in StopMergingProcess, because pooled slots are used again.
    slot.OnSlotClicked.Add(this, &EquipmentMerger::EquipmentMergeSlotClicked);
    slot.Show();
  }
  mergeCircle->SetButtonsAroundCircle(GetMergeSlots(), true, MAIN_SLOT_ANGLE);
}

bool EquipmentMerger::CanAddEquipmentToMerge(const EquipmentData& _item) const {
  if (!GetNextNotUsedMergeSlot() || FindSlotOf(_item)) return false;
  // While the main slot is empty, any item not yet in a slot passes here; after that, the main
  // item decides.
  return !ContainsMainMergeEquipment() ||
         IsEquipmentsDataCompatibleForMerge(*GetMergeSlots().front()->GetEquipmentData(), _item);
}

bool EquipmentMerger::AddEquipmentToMerge(EquipmentPtr _item) {
  if (!CanAddEquipmentToMerge(*_item)) return false;
  GetNextNotUsedMergeSlot()->SetEquipment(_item);
  // Made once, from the main item. If creation failed, the next item added tries again.
  if (!mergeResultSlot->ContainsEquipment()) TryCreateMergeResult(*_item);
  UpdateResultSlot();
  return true;
}

void EquipmentMerger::TryCreateMergeResult(const EquipmentData& _item) {
  const std::optional<Rarity> rarity = TryGetNextEquipmentRarity(_item);
  if (!rarity) {
    return Logger::LogError("Equipment merger: can't create a merge result because equipment is already max rarity");
  }
  const std::string& identifier = _item.ConstantEquipmentData->GetUniqueIdentifier();
  // The result is only a preview until StartEquipmentMerge adds it to the collection. Without one,
  // the merge never becomes ready.
  if (auto result = EquipmentManager::Instance()->CreateNewEquipmentData(identifier, *rarity, _item.GetLevel())) {
    mergeResultSlot->SetEquipment(std::move(result));
  }
}

// Taken by value, since a slot click passes the slot's own pointer, which is reset below before
// the event is raised.
void EquipmentMerger::RemoveEquipmentFromMergingProcess(EquipmentPtr _item) {
  const Ref<EquipmentMergeSlot> slot = FindSlotOf(*_item);
  if (!slot) {
    return Logger::Log("Equipment merger: equipment not removed from slots " +
                       _item->UniqueEquipmentData.ConstantDataIndentifier);
  }
  slot->RemoveEquipment();
  UpdateResultSlot();
  // Raised before the gap is closed, so that listeners can still see whether the main slot was the
  // one emptied. A listener may stop the merge here, and then the steps below find nothing to do.
  OnEquipmentRemovedFromSlot.Raise(_item);

  CloseGapInSlots();
  if (!ContainsMainMergeEquipment()) StopMergingProcess();
}

// The main slot is never refilled.
void EquipmentMerger::CloseGapInSlots() {
  const Slots slots = GetMergeSlots();
  // One pass carries the gap to the end: with slots main, empty, C, the item C moves to the second
  // slot and the third becomes free.
  for (size_t i = 1; i + 1 < slots.size(); ++i) {
    if (slots[i]->ContainsEquipment() || !slots[i + 1]->ContainsEquipment()) continue;
    slots[i]->SetEquipment(slots[i + 1]->GetEquipmentData());
    slots[i + 1]->RemoveEquipment();
  }
}

void EquipmentMerger::StopMergingProcess() {
  // Makes a second call harmless, which matters because both the screen and the merger stop a
  // finished merge.
  if (!std::exchange(isMerging, false)) return;
  for (const Ref<EquipmentMergeSlot>& slot : GetMergeSlots()) {
    // Emptied before hiding, as a slot off screen logs an error when its item is removed.
    slot->RemoveEquipment();
    slot->Hide();
    slot->OnSlotClicked.Remove(this);
  }
  mergeSlotsPooler->MakeAllObjectsFree();
  // With the slots given back there is no main item, so this also clears and disables the result.
  UpdateResultSlot();
}

void EquipmentMerger::UpdateResultSlot() {
  if (!ContainsMainMergeEquipment()) mergeResultSlot->RemoveEquipment();
  mergeResultSlot->SetSlotInteractive(IsReadyToMerge());
  mergeResultSlot->SetIdleAnimationState(IsReadyToMerge());
}

void EquipmentMerger::EquipmentMergeSlotClicked(EquipmentMergeSlot& _slot) {
  if (_slot.ContainsEquipment()) RemoveEquipmentFromMergingProcess(_slot.GetEquipmentData());
}

void EquipmentMerger::StartEquipmentMerge() {
  if (!IsReadyToMerge()) return;
  EquipmentList ingredients;
  for (const Ref<EquipmentMergeSlot>& slot : GetMergeSlots()) ingredients.push_back(slot->GetEquipmentData());

  // Held by its own pointer, because stopping the merge empties the result slot.
  const EquipmentPtr result = mergeResultSlot->GetEquipmentData();
  EquipmentManager& inventory = *EquipmentManager::Instance();
  for (const EquipmentPtr& item : ingredients) {
    // The result starts at the main item's level and rises to the highest: levels 3, 7 and 5 give
    // 7. This must be done before the result's data goes to the inventory.
    result->UniqueEquipmentData.Level = std::max(result->GetLevel(), item->GetLevel());
    inventory.RemoveEquipment(item);
  }
  inventory.AddEquipmentToCollection(result->UniqueEquipmentData);
  EquipmentMergeCompleted(result);
}

void EquipmentMerger::EquipmentMergeCompleted(EquipmentPtr _result) {
  // Stopping first lets listeners find the merger idle and free to start again.
  StopMergingProcess();
  OnMergeCompleted.Raise(_result);
}

bool EquipmentMerger::IsReadyToMerge() const {
  // The flag is needed because, with no slots laid out, all of them count as filled.
  return isMerging && mergeResultSlot->ContainsEquipment() && IsAllSlotsContainsEquipment();
}

bool EquipmentMerger::ContainsMainMergeEquipment() const {
  const Slots slots = GetMergeSlots();
  return !slots.empty() && slots.front()->ContainsEquipment();
}

Ref<EquipmentMergeSlot> EquipmentMerger::GetNextNotUsedMergeSlot() const {
  for (const Ref<EquipmentMergeSlot>& slot : GetMergeSlots()) {
    if (!slot->ContainsEquipment()) return slot;
  }
  return nullptr;
}

Ref<EquipmentMergeSlot> EquipmentMerger::FindSlotOf(const EquipmentData& _item) const {
  for (const Ref<EquipmentMergeSlot>& slot : GetMergeSlots()) {
    if (slot->ContainsEquipment() && slot->GetEquipmentData()->CompareTo(_item)) return slot;
  }
  return nullptr;
}

float EquipmentMerger::GetSlotsFilledPercent() const {
  const Slots slots = GetMergeSlots();
  // Counted into a float so that the division keeps its fraction: two of three gives about 0.67.
  const float filled = std::ranges::count_if(slots, [](const auto& _slot) { return _slot->ContainsEquipment(); });
  return slots.empty() ? 0 : filled / slots.size();
}

EquipmentMerger::Slots EquipmentMerger::GetMergeSlots() const {
  // Until OnCreate has made the pooler, the merger behaves as if it had no slots.
  return mergeSlotsPooler ? mergeSlotsPooler->GetUsedObjects() : Slots();
}

}  // namespace Prototypes::Equipment
