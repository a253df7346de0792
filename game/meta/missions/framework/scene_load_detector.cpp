/*
 * Turns the game's scene changes into load and unload events, for any scene and for one required
 * scene, by comparing each new scene with the one before.
 */
#include "game/meta/missions/framework/scene_load_detector.h"

#include "game/framework/shell/game_manager.h"

namespace Prototypes::Missions {

void SceneLoadDetector::SetSceneToDetect(SceneType _sceneType) {
  GameManager& game = *GameManager::Instance();
  requiredSceneType = _sceneType;
  currentSceneType = game.GetCurrentSceneType();
  NewSceneLoaded(currentSceneType);
  // A later call can change the required scene without adding a second listener.
  if (!std::exchange(isSubscribedToSceneChangeEvent, true)) {
    game.SetListenerToOnSceneChanged({this, &SceneLoadDetector::NewSceneLoaded}, true);
  }
}

void SceneLoadDetector::NewSceneLoaded(SceneType _sceneType) {
  if (_sceneType == requiredSceneType) {
    RequiredSceneLoadDetected.Raise();
    isInRequiredScene = true;
  } else if (std::exchange(isInRequiredScene, false)) {
    RequiredSceneUnloadDetected.Raise();
  }
  // Must precede the assignment below, while currentSceneType still names the scene just left.
  // SetSceneToDetect makes both equal, so its own report raises no SceneUnloaded.
  if (_sceneType != currentSceneType) SceneUnloaded.Raise(currentSceneType);
  currentSceneType = _sceneType;
  SceneLoaded.Raise(_sceneType);
}

}  // namespace Prototypes::Missions
