#pragma once

#include <memory>
#include <string>

#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/meta/tutorials/main_menu_tutorial_base.h"

namespace Prototypes::Tutorial {

// Walks the player to the equipment tab, through putting on an item, and back to the lobby. Its end brings the
// missions.
class MainMenuEquipmentTutorial : public MainMenuTutorialBase {
 public:
  TutorialType GetTutorialType() const override { return TutorialType::MainMenuEquipment; }
  MainMenuEquipmentTutorial() : MainMenuTutorialBase(TutorialsCategory::Equipment, "EquipmentTutorial") {}

 private:
  // The steps, in order.
  void RunTutorial() override;
  void LeadToEquipmentScreen();
  void EquipmentScreenOpened();
  void EquipmentEquipped();
  void LobbyOpened();

  // Sees to it that the collection holds a weapon.
  void TryGiveEquipmentToPlayer(Callback<> _onComplete) const;
  void GiveEquipmentToPlayer(Callback<> _onComplete) const;
  static bool IsPlayerContainsPrimaryWeapon(Equipment::EquipmentManager::DataType _dataType);
  static void UnequipPrimaryWeaponFromPlayer();

  void ClickOnFirstEquipmentInCollection(Callback<> _onComplete);
  void ClickEquipEquipmentInfoPopup(Callback<> _onComplete);
  static void ActivateMissions();

  std::shared_ptr<Equipment::ConstantEquipmentData> equipmentToGive;  // A weapon.
  BOOST_DESCRIBE_CLASS(MainMenuEquipmentTutorial, (MainMenuTutorialBase), (), (), (equipmentToGive))
};

}  // namespace Prototypes::Tutorial
