#pragma once

#include "game/framework/shell/scene_changer.h"

namespace Prototypes::Missions {

// Tells when one scene is entered and left. Leaving is reported only once the next scene has loaded.
class SceneLoadDetector : public Component {
 public:
  // Reports the current scene at once, as if it had just loaded.
  void SetSceneToDetect(SceneType _sceneType);

  Event<> RequiredSceneLoadDetected;
  Event<> RequiredSceneUnloadDetected;
  Event<SceneType> SceneLoaded;
  Event<SceneType> SceneUnloaded;

 private:
  void NewSceneLoaded(SceneType _sceneType);

  bool isInRequiredScene = false;
  SceneType requiredSceneType = SceneType::Intro;
  SceneType currentSceneType = SceneType::Intro;
  bool isSubscribedToSceneChangeEvent = false;
  BOOST_DESCRIBE_CLASS(SceneLoadDetector, (Component), (), (), ())
};

}  // namespace Prototypes::Missions
