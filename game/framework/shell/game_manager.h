#pragma once

#include "game/framework/core/singleton.h"
#include "game/framework/shell/scene_changer.h"

namespace Prototypes {

class PrivacySettingsHandler;

// The manager of the whole launch. It fixes the frame rate, starts the first-start consent and changes scenes. It is
// created after SaveManager and before the SDK applies its first configuration.
class GameManager : public Singleton<GameManager> {
 public:
  void ChangeScene(SceneType _sceneType) { sceneChanger.ChangeScene(_sceneType); }
  bool IsSceneChangeInProgress() const { return sceneChanger.IsSceneChangeInProgress(); }
  SceneType GetCurrentSceneType() const { return SceneChanger::GetCurrentSceneType(); }

  Event<SceneType>& SceneChangeStarted() { return sceneChanger.SceneChangeStarted; }
  // Disabling removes all the listeners of that callback's owner.
  void SetListenerToOnSceneChanged(Callback<SceneType> _listener, bool _enabled);

  PrivacySettingsHandler& GetPrivacySettingsHandler() const { return *privacySettingsHandler; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void ApplicationPaused(bool _pauseStatus);

  Ref<PrivacySettingsHandler> privacySettingsHandler;
  SceneChanger sceneChanger;
  BOOST_DESCRIBE_CLASS(GameManager, (Singleton), (), (), (privacySettingsHandler))
};

}  // namespace Prototypes
