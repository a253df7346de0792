#pragma once

#include "game/menu/equipment/collection/equipment_collection_controller.h"

namespace Prototypes::Equipment {

// A cell of the merge screen. It can carry a badge or a check mark, or be locked, and then ignores taps in silence.
class MergeEquipmentButton : public EquipmentButton {
 public:
  void SetSettings(const Settings& _settings) override;
  void ResetAndHide() override;

  void SetLockState(bool _locked);
  void SetCheckMarkState(bool _enabled);
  bool IsCheckMarkEnabled() const { return isCheckMarkEnabled; }
  void SetNotificationSignState(bool _enabled);
  void RemoveNotificationSign() { SetNotificationSignState(false); }

 private:
  void ButtonClicked() override;

  Ref<Object> lockParent;
  Ref<Object> checkMarkParent;
  bool isClickAllowed = true;
  bool isCheckMarkEnabled = false;
  BOOST_DESCRIBE_CLASS(MergeEquipmentButton, (EquipmentButton), (), (), (lockParent, checkMarkParent))
};

// The merge screen's grid. What could be merged comes first; once a merge has a main item, the grid narrows to its
// slot, brings its copies to the front and locks the rest.
class MergeScreenEquipmentCollectionController : public EquipmentCollectionController {
 public:
  void ShowEquipmentCollection(const SlotTypes& _slotTypes, const DataTypes& _dataTypes) override;
  void ShowEquipmentsOfType(EquipmentSlotType _type, bool _categoryButtonsEnabled);

  // The first one selected is the main item.
  void EquipmentSelectedForMerge(EquipmentPtr _item);
  void EquipmentRemovedFromMerge(const EquipmentData& _item);
  // Both leave the merge; only the first shows the whole collection again.
  void EquipmentMergingOver();
  void StopMergeProcess() { mergeEquipment.clear(); }

  Ref<EquipmentButton> GetEquipmentButtonByData(const EquipmentData& _item) const;

 private:
  using Buttons = EquipmentCollectionSpawner::Buttons;

  bool IsMergingInProgress() const { return !mergeEquipment.empty(); }

  void ShowMergeReadyEquipmentInFront();
  void ShowMergeCompatibleEquipmentInFront(const EquipmentData& _main);
  // Returns the other cells, which follow in the order of the fill.
  Buttons MoveToFront(const Buttons& _front);
  void SetCheckMarkOnEquipmentButtonState(const EquipmentData& _item, bool _enabled);

  EquipmentList mergeEquipment;
  BOOST_DESCRIBE_CLASS(MergeScreenEquipmentCollectionController, (EquipmentCollectionController), (), (), ())
};

}  // namespace Prototypes::Equipment
