#pragma once

#include <optional>
#include <vector>

#include "game/menu/equipment/info/equipment_info_popup.h"
#include "game/menu/equipment/screen/equipment_slot.h"
#include "game/menu/screens/screen.h"

namespace Prototypes::Equipment {

class EquipmentButton;
class EquipmentCollectionController;
class EquipmentMergeScreen;
class PlayerModel;
class PlayerStats;

// The menu's equipment tab: the hero in the worn items, the stats that they give, and the collection. It carries out
// what the player chooses in the item popup.
class EquipmentScreen : public MainMenu::Screen {
 public:
  void Init() override;
  void OpenScreen() override;
  void CloseScreen() override;
  bool IsOpened() const override { return isOpened; }

  void UpdateVisuals();
  void ClearEquipmentCollection();

  Ref<EquipmentButton> GetFirstEquipmentButton() const;
  Ref<EquipmentSlot> GetEquipmentSlot(EquipmentSlotType _slotType) const;
  Ref<EquipmentInfoPopup> GetEquipmentInfoPopup() const { return infoPopup; }

  // Items are taken by value: each of these refills the cells and slots that they may have come from.
  void EquipEquipment(EquipmentPtr _data);
  void TryUnequipEquipment(EquipmentPtr _data);
  void TryUpgradeEquipment(EquipmentPtr _data);
  void ResetEquipment(EquipmentPtr _data);
  void ShowEquipmentInfoPopup(EquipmentPtr _data, EquipmentInfoPopup::PopupType _popupType);
  void CloseEquipmentPopup() { infoPopup->HidePopup(); }

  void RemoveAllEquipment();
  // For each slot the rarest item, and among those the highest level.
  void AutoSelectEquipment();
  void OpenEquipmentMergeScreen();

 private:
  void SetListenersState(bool _isListening);
  void SetEquippedEquipment();
  void SetEquipmentCollection();
  void LevelUpCompleted(bool _isSuccessful, const EquipmentPtr& _data);

  std::vector<Ref<Object>> objectsToShow;
  std::vector<Ref<PlayerStats>> statsUI;
  Ref<PlayerModel> playerModel;  // Optional.
  Ref<EquipmentInfoPopup> infoPopup;
  Ref<EquipmentMergeScreen> equipmentMergeScreen;
  Ref<EquipmentCollectionController> equipmentCollection;
  Ref<Button> removeAllEquipmentButton;
  Ref<Button> autoSelectEquipmentButton;
  Ref<Button> openEquipmentMergeScreenButton;
  std::vector<Ref<EquipmentSlot>> equipmentSlots;
  AudioState musicState;

  std::optional<EquippedEquipmentSlotsController> equippedEquipmentSlots;  // From Init on.
  bool isOpened = false;
  BOOST_DESCRIBE_CLASS(EquipmentScreen, (MainMenu::Screen), (), (),
                       (objectsToShow, statsUI, playerModel, infoPopup, equipmentMergeScreen, equipmentCollection,
                        removeAllEquipmentButton, autoSelectEquipmentButton, openEquipmentMergeScreenButton,
                        equipmentSlots, musicState))
};

}  // namespace Prototypes::Equipment
