#include "game/menu/main_menu_manager.h"

#include "game/framework/audio/audio_manager.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/menu/equipment/collection/equipment_button.h"
#include "game/menu/equipment/screen/equipment_screen.h"

namespace Prototypes::MainMenu {
namespace {

const Equipment::EquipmentScreen* FindActiveEquipmentTab(const MainMenuManager& _menu, const std::string& _refusal) {
  if (_menu.GetActiveScreen() == ScreenType::Equipment) {
    return dynamic_cast<Equipment::EquipmentScreen*>(_menu.GetScreen(ScreenType::Equipment).Get());
  }
  Logger::LogError(_refusal + ", equipment screen is not active");
  return nullptr;
}

}  // namespace

void MainMenuManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsInstance()) return;
  screensChanger.emplace(screensByType);
}

void MainMenuManager::OnFirstFrame() {
  for (const ScreenByType& tab : screensByType) tab.screen->Init();
  OpenScreen(ScreenType::Lobby);
  GlobalUIManager::Instance()->FadeTransitionScreen(TransitionScreenFadeType::FadeOut);
  AudioManager::PostEvent(playMenuMusic);
  AudioManager::SetStateValue(musicState);
}

void MainMenuManager::AddOnNewScreenOpenedListener(Callback<ScreenType> _listener) {
  screensChanger->OnNewScreenOpened.Add(std::move(_listener));
}

Ref<Equipment::EquipmentButton> MainMenuManager::GetFirstEquipmentScreenCollectionButton() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can't return first equipment screen collection button");
  return tab ? tab->GetFirstEquipmentButton() : nullptr;
}

Ref<Equipment::EquipmentSlot> MainMenuManager::GetPrimaryWeaponEquipmentSlotButton() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can't return primary weapon equipment slot");
  return tab ? tab->GetEquipmentSlot(Equipment::EquipmentSlotType::Weapon) : nullptr;
}

Ref<Equipment::EquipmentInfoPopup> MainMenuManager::GetEquipmentScreenInfoPopup() const {
  const auto* tab = FindActiveEquipmentTab(*this, "Can return equipment screen info popup");
  return tab ? tab->GetEquipmentInfoPopup() : nullptr;
}

void MainMenuManager::StartGameplay() {
  // A second tap during the fade would report the same run twice.
  if (GameManager::Instance()->IsSceneChangeInProgress()) return;
  AudioManager::PostEvent(stopMenuMusic);
  GameManager::Instance()->ChangeScene(SceneType::Gameplay);
}

}  // namespace Prototypes::MainMenu
