/*
 * Prepares the launch and links the scene changer to the application's pauses. OnCreate starts the
 * scene changer, and OnFirstFrame subscribes to the application manager, so that going to the
 * background reports the current scene's view once more.
 */
#include "game/framework/shell/game_manager.h"

#include "engine/core/application.h"
#include "game/framework/consent/privacy_settings_handler.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/shell/application_manager.h"

namespace Prototypes {

void GameManager::SetListenerToOnSceneChanged(Callback<SceneType> _listener, bool _enabled) {
  if (_enabled) {
    sceneChanger.SceneChanged.Add(std::move(_listener));
  } else {
    sceneChanger.SceneChanged.Remove(_listener.GetOwner());
  }
}

void GameManager::OnCreate() {
  Singleton::OnCreate();
  // An object that is not the instance stops here, before it starts a scene changer of its own.
  if (!IsInstance()) return;
  Application::SetTargetFrameRate(60);
  sceneChanger.Init(*this);
  if (Config::USE_OLDER_AUDIENCE_ADS) privacySettingsHandler->SetAdultsPrivacySettings();
}

void GameManager::OnFirstFrame() {
  const Ref<ApplicationManager> application = ApplicationManager::Instance();
  if (IsInstance() && application) application->OnApplicationPaused.Add(this, &GameManager::ApplicationPaused);
}

void GameManager::ApplicationPaused(bool _pauseStatus) {
  if (_pauseStatus) sceneChanger.ForceTrackCurrentSceneView();
}

}  // namespace Prototypes
