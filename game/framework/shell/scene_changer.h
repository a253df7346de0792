#pragma once

#include <string>

#include "game/framework/foundation.h"

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(SceneType, Intro, MainMenu, Gameplay)

// The only way in which scenes change: cover the screen, load, report. The new scene's own manager clears the screen
// again once it is ready.
class SceneChanger : public Tracked {
 public:
  // The loading runs on `_host`, which must survive it.
  void Init(Component& _host);

  // A request during a change is dropped in silence.
  void ChangeScene(SceneType _sceneToLoad);
  // From the request until SceneChanged.
  bool IsSceneChangeInProgress() const { return isInProgress; }

  // By the engine's active scene, which changes a little before SceneChanged is raised.
  static SceneType GetCurrentSceneType();
  static std::string GetSceneName(SceneType _sceneType);

  void ForceTrackCurrentSceneView() const;

  // Once the screen is covered.
  Event<SceneType> SceneChangeStarted;
  Event<SceneType> SceneChanged;

 private:
  Routine LoadScene(SceneType _sceneType);
  static std::string GetSceneTrackingName(SceneType _sceneType);

  Ref<Component> host;
  SceneType currentSceneType = SceneType::Intro;
  bool isInProgress = false;
};

}  // namespace Prototypes
