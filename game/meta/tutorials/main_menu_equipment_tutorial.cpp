/*
 * Leads the player through equipping a weapon. The steps are a chain of callbacks, each started
 * when the one before is done: get a weapon into the collection, open the equipment screen, tap
 * the item, confirm in its popup and go back to the lobby. Buttons are switched off along the way,
 * and the last step switches them on again, completes the tutorial and brings in the missions.
 */
#include "game/meta/tutorials/main_menu_equipment_tutorial.h"

#include "game/framework/time/wait_and_do.h"
#include "game/menu/equipment/collection/equipment_button.h"
#include "game/menu/equipment/info/equipment_info_popup.h"
#include "game/menu/equipment/screen/equipment_slot.h"
#include "game/menu/lobby/lobby_screen.h"
#include "game/menu/main_menu_manager.h"
#include "game/meta/missions/main_menu_missions_manager.h"

namespace Prototypes::Tutorial {
namespace {

using Equipment::EquipmentManager;
using MainMenu::MainMenuManager;
using MainMenu::ScreenType;
using DataType = EquipmentManager::DataType;

// Returns the first weapon in that list, or null if it has none.
Equipment::EquipmentPtr FindWeapon(DataType _dataType) {
  for (const Equipment::EquipmentPtr& item : EquipmentManager::Instance()->GetEquipmentData(_dataType)) {
    if (item->GetSlotType() == Equipment::EquipmentSlotType::Weapon) return item;
  }
  return nullptr;
}

}  // namespace

void MainMenuEquipmentTutorial::RunTutorial() {
  TryGiveEquipmentToPlayer({this, &MainMenuEquipmentTutorial::LeadToEquipmentScreen});
}

void MainMenuEquipmentTutorial::LeadToEquipmentScreen() {
  DeactivateUIButtons();
  SpawnTutorialArrow(GetMenuRoot());
  SelectScreen(ScreenType::Equipment, {this, &MainMenuEquipmentTutorial::EquipmentScreenOpened});
}

void MainMenuEquipmentTutorial::EquipmentScreenOpened() {
  TrackTutorialEvent("EquipmentScreenOpened");
  // Again, now that the tab's own buttons are there.
  DeactivateUIButtons();
  ClickOnFirstEquipmentInCollection(
      {this, [this] {
         ClickEquipEquipmentInfoPopup({this, &MainMenuEquipmentTutorial::EquipmentEquipped});
       }});
}

void MainMenuEquipmentTutorial::EquipmentEquipped() {
  TrackTutorialEvent("EquipmentEquipped");
  SelectScreen(ScreenType::Lobby, {this, &MainMenuEquipmentTutorial::LobbyOpened});
}

void MainMenuEquipmentTutorial::LobbyOpened() {
  TrackTutorialEvent("LobbyOpened");
  ActivateUIButtons();
  CompleteTutorial();
  ActivateMissions();
}

// There are three cases. A weapon in the collection is enough. One that is only equipped is taken
// off, so that the player can equip it again. With neither, a new one is given.
void MainMenuEquipmentTutorial::TryGiveEquipmentToPlayer(Callback<> _onComplete) const {
  if (!IsPlayerContainsPrimaryWeapon(DataType::Collected)) {
    // The callback is moved away here, so this branch has to return before the call at the end.
    if (!IsPlayerContainsPrimaryWeapon(DataType::Equipped)) return GiveEquipmentToPlayer(std::move(_onComplete));
    UnequipPrimaryWeaponFromPlayer();
  }
  _onComplete();
}

void MainMenuEquipmentTutorial::GiveEquipmentToPlayer(Callback<> _onComplete) const {
  const Equipment::EquipmentPtr weapon = EquipmentManager::Instance()->CreateNewEquipmentData(
      equipmentToGive->GetUniqueIdentifier(), Equipment::Rarity::Common, 1);
  MainMenuManager::Instance()->GiveAfterStageRewards({weapon}, std::move(_onComplete));
}

bool MainMenuEquipmentTutorial::IsPlayerContainsPrimaryWeapon(DataType _dataType) {
  return FindWeapon(_dataType) != nullptr;
}

void MainMenuEquipmentTutorial::UnequipPrimaryWeaponFromPlayer() {
  // A weapon must be equipped when this is called, as the search result is used directly. The
  // caller has tested for it.
  EquipmentManager::Instance()->UnequipEquipment(FindWeapon(DataType::Equipped)->UniqueEquipmentData);
}

void MainMenuEquipmentTutorial::ClickOnFirstEquipmentInCollection(Callback<> _onComplete) {
  // The lambda holds its own copy of the callback, since the parameter is gone by the time the
  // player taps.
  const auto tapped = [this, _onComplete] {
    SetTutorialHandDirection(Direction::Right);
    _onComplete();
  };
  ClickButton(*MainMenuManager::Instance()->GetFirstEquipmentScreenCollectionButton(), {this, tapped});
  // The hand points left only while this tap is awaited; the lambda above turns it back.
  SetTutorialHandDirection(Direction::Left);
}

void MainMenuEquipmentTutorial::ClickEquipEquipmentInfoPopup(Callback<> _onComplete) {
  // A tap beside the popup must not count until the item is equipped, as closing the popup early
  // would break the chain.
  SetPopupsBackgroundClickDetectionState(false);
  const Ref<Equipment::EquipmentInfoPopup> popup = MainMenuManager::Instance()->GetEquipmentScreenInfoPopup();
  // The popup has buttons of its own, so they are switched off separately, under its own
  // transform.
  DeactivateUIButtons(popup->GetTransform());

  const auto equipped = [this, _onComplete] {
    SetPopupsBackgroundClickDetectionState(true);
    // The slot's button is switched off so that a tap on it cannot lead away from the next step,
    // the return to the lobby.
    DeactivateButton(*MainMenuManager::Instance()->GetPrimaryWeaponEquipmentSlotButton());
    _onComplete();
  };
  const auto shown = [this, popup, equipped] {
    ClickButton(*popup->GetConfirmationButton().GetComponent<ButtonBase>(), {this, equipped});
  };
  // The confirmation button is offered only after the time that the popup takes to appear.
  WaitAndDo::Instance().Wait(popup->GetShowHideAnimationTime(), {this, shown});
}

void MainMenuEquipmentTutorial::ActivateMissions() {
  MainMenuManager::Instance()
      ->GetScreen(ScreenType::Lobby)
      ->GetComponent<MainMenu::LobbyScreen>()
      ->ShowMissionsButton();
  // The daily missions start afresh as their button appears, without waiting for the next calendar
  // day.
  Missions::MainMenuMissionsManager::Instance()->ForceResetDailyMissions();
}

}  // namespace Prototypes::Tutorial
