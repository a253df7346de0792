#pragma once

#include <optional>
#include <vector>

#include "game/framework/pools/objects_pooler.h"
#include "game/menu/equipment/merge/equipment_merge_slot.h"

namespace Prototypes::Equipment {

// Turns several copies of an item into one of the next rarity. They are gathered in a ring of slots, of which the first
// holds the main item, and a tap on the result in the middle carries the merge out. The result keeps the highest level.
class EquipmentMerger : public Component {
 public:
  static std::optional<Rarity> TryGetNextEquipmentRarity(const EquipmentData& _item);
  static bool CanIncreaseEquipmentsRarity(const EquipmentData& _item);
  static bool IsEquipmentsDataCompatibleForMerge(const EquipmentData& _first, const EquipmentData& _second);
  // The item itself included.
  static int GetRequiredEquipmentsAmountForMerge(const EquipmentData& _item);
  // All the items of each kind of which there are enough, kind by kind. Null entries are passed over.
  static EquipmentList GetMergeReadyEquipment(const EquipmentList& _items);

  // Lays out the empty slots.
  void TryStartMergingProcess(const EquipmentData& _equipmentData);
  // Whether a slot is free, and the item fits the main one and is in no slot yet.
  bool CanAddEquipmentToMerge(const EquipmentData& _item) const;
  // False, and nothing changes, for an item that cannot be added.
  bool AddEquipmentToMerge(EquipmentPtr _item);
  // Taking out the main item abandons the merge.
  void RemoveEquipmentFromMergingProcess(EquipmentPtr _item);
  void StopMergingProcess();
  void ForceStopMergingProcess() { StopMergingProcess(); }
  // Stops and announces the result, without touching the inventory.
  void EquipmentMergeCompleted(EquipmentPtr _result);

  bool IsMerging() const { return isMerging; }
  bool ContainsMainMergeEquipment() const;
  bool IsAllSlotsContainsEquipment() const { return !GetNextNotUsedMergeSlot(); }
  bool CanAddMoreEquipmentToMerge() const { return !isMerging || !IsAllSlotsContainsEquipment(); }
  Ref<EquipmentMergeSlot> GetNextNotUsedMergeSlot() const;
  // From 0 to 1; 0 without slots.
  float GetSlotsFilledPercent() const;

  // Not when the whole merge is stopped.
  Event<const EquipmentPtr&> OnEquipmentRemovedFromSlot;
  Event<const EquipmentPtr&> OnMergeCompleted;

 private:
  using Slots = std::vector<Ref<EquipmentMergeSlot>>;

  void OnCreate() override;

  // A copy, since a listener may give the slots back at any event.
  Slots GetMergeSlots() const;
  Ref<EquipmentMergeSlot> FindSlotOf(const EquipmentData& _item) const;
  bool IsReadyToMerge() const;

  void TryCreateMergeResult(const EquipmentData& _item);
  void UpdateResultSlot();
  void CloseGapInSlots();
  void EquipmentMergeSlotClicked(EquipmentMergeSlot& _slot);
  void StartEquipmentMerge();

  Ref<EquipmentMergeCircle> mergeCircle;
  Ref<EquipmentMergeSlot> mergeResultSlot;
  Ref<Transform> mergeSlotsParent;
  Ref<EquipmentMergeSlot> mergeSlotPrefab;
  std::optional<ObjectsPooler<EquipmentMergeSlot>> mergeSlotsPooler;
  bool isMerging = false;
  BOOST_DESCRIBE_CLASS(EquipmentMerger, (Component), (), (),
                       (mergeCircle, mergeResultSlot, mergeSlotsParent, mergeSlotPrefab))
};

}  // namespace Prototypes::Equipment
