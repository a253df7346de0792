#include "game/menu/main_menu_manager.h"

#include "game/framework/audio/audio_manager.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/ui/global/global_ui_manager.h"

namespace Prototypes::MainMenu {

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

void MainMenuManager::StartGameplay() {
  // A second tap during the fade would report the same run twice.
  if (GameManager::Instance()->IsSceneChangeInProgress()) return;
  AudioManager::PostEvent(stopMenuMusic);
  GameManager::Instance()->ChangeScene(SceneType::Gameplay);
}

}  // namespace Prototypes::MainMenu
