/*
 * Changes scenes as one guarded sequence and reports their views to the analytics. ChangeScene
 * raises the in-progress flag and asks for the cover, whose callback starts LoadScene on the host.
 * That routine waits for the load, reports the scene being left, moves currentSceneType on, drops
 * the flag and raises SceneChanged. One table ties each scene type to its engine name and its
 * tracking name.
 */
#include "game/framework/shell/scene_changer.h"

#include "engine/scene/scenes.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes {
namespace {

struct SceneNames {
  SceneType type;
  std::string_view scene;
  std::string_view tracking;
};

// A scene type without a row here would be loaded under an empty name and tracked under its enum
// name, with an error in the log.
constexpr SceneNames SCENES[] = {{SceneType::Intro, "DuvodovedIntro", "Intro"},
                                 {SceneType::MainMenu, "DuvodovedMainMenu", "MainMenu"},
                                 {SceneType::Gameplay, "DuvodovedGameplay", "Gameplay"}};

const SceneNames* FindNames(SceneType _type) {
  const SceneNames* names = std::ranges::find(SCENES, _type, &SceneNames::type);
  return names == std::end(SCENES) ? nullptr : names;
}

}  // namespace

void SceneChanger::Init(Component& _host) {
  host = _host;
  currentSceneType = GetCurrentSceneType();
  // On a later frame, when the analytics manager exists.
  WaitAndDo::Instance().Wait(0, {this, &SceneChanger::ForceTrackCurrentSceneView});
}

void SceneChanger::ChangeScene(SceneType _sceneToLoad) {
  // Sets the flag and reads its old value in one step, so a second request leaves before it can
  // start another fade or load.
  if (std::exchange(isInProgress, true)) return;
  const auto load = [this, _sceneToLoad] {
    host->StartRoutine(LoadScene(_sceneToLoad));
    SceneChangeStarted.Raise(_sceneToLoad);
  };
  GlobalUIManager::Instance()->FadeTransitionScreen(TransitionScreenFadeType::FadeIn, {this, load});
}

Routine SceneChanger::LoadScene(SceneType _sceneType) {
  const std::shared_ptr<SceneLoad> load = Scenes::BeginLoad(GetSceneName(_sceneType));
  load->SetActivationAllowed(false);
  while (!load->IsDone()) {
    // Activation, withheld above, is allowed once the load is ready, and the loop then goes on
    // until it is done.
    if (load->GetProgress() >= SceneLoad::READY) load->SetActivationAllowed(true);
    co_await Yielder::EndOfFrame();
  }

  Logger::Log("Scene loaded: " + platform::EnumName(_sceneType));
  ForceTrackCurrentSceneView();  // Of the scene that was left.
  currentSceneType = _sceneType;
  // Cleared before the event, so a listener to SceneChanged can ask for the next scene at once.
  isInProgress = false;
  SceneChanged.Raise(_sceneType);
}

SceneType SceneChanger::GetCurrentSceneType() {
  for (const SceneNames& names : SCENES) {
    if (names.scene == Scenes::GetActiveName()) return names.type;
  }
  Logger::LogError("Current scene type not found, scene name " + Scenes::GetActiveName());
  return SceneType::Intro;
}

std::string SceneChanger::GetSceneName(SceneType _sceneType) {
  const SceneNames* names = FindNames(_sceneType);
  return std::string(names ? names->scene : "");
}

void SceneChanger::ForceTrackCurrentSceneView() const {
  if (AnalyticsManager::Instance()) AnalyticsManager::Instance()->TrackPageView(GetSceneTrackingName(currentSceneType));
}

std::string SceneChanger::GetSceneTrackingName(SceneType _sceneType) {
  if (const SceneNames* names = FindNames(_sceneType)) return std::string(names->tracking);
  Logger::LogError("Analytics scene name not found " + platform::EnumName(_sceneType));
  return platform::EnumName(_sceneType);
}

}  // namespace Prototypes
