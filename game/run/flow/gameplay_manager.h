#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/framework/prices/price_data.h"
#include "game/run/flow/gameplay_audio_manager.h"
#include "game/run/flow/gameplay_pauser.h"
#include "game/run/resume/stage_progress_data.h"

namespace engine {
class Camera;
}

namespace Prototypes {
class CameraShaker;
class InputManager;
}  // namespace Prototypes

namespace Prototypes::Equipment {
class EquipmentData;
}

namespace Prototypes::Tutorial {
enum class TutorialType;
}

namespace Prototypes::Duvodoved::Gameplay {

class ArenaController;
class BorderSettings;
class EnvironmentManager;
class GameplayAbilitiesController;
class GameplayPlayerManager;
class GameplaySpawnersController;
class GameplayTimersController;
class GameplayTutorials;
class GameplayTutorialsStartDetectorsHolder;
class Player;
class StageGoalsController;
class StageManager;
class StageSettings;
class StatisticsManager;
class UIManager;

// Owns one run. It starts the scene's controllers in a fixed order, is where the run's actors find each other, and
// decides how the run ends. It has no work of its own each frame.
class GameplayManager : public Singleton<GameplayManager> {
 public:
  GameplayManager();
  ~GameplayManager() override;

  // These hold from the scene's creation on.
  Ref<Player> GetPlayer() const;
  Ref<Camera> GetCamera() const { return m_camera; }
  Ref<CameraShaker> GetCameraShaker() const { return cameraShaker; }
  Ref<UIManager> GetUiManager() const { return uiManager; }
  Ref<Transform> GetEnvironmentParent() const;
  static Ref<GameplayPlayerManager> GetPlayerManager() { return Instance()->playerManager; }
  static Ref<StatisticsManager> GetStatisticsManager() { return Instance()->statisticsManager; }
  static Ref<GameplaySpawnersController> GetSpawnController() { return Instance()->spawnController; }
  static Ref<InputManager> GetInputManager() { return Instance()->inputManager; }
  static Ref<GameplayAbilitiesController> GetAbilitiesController() { return Instance()->abilitiesController; }
  static Ref<StageGoalsController> GetStageGoalsController();

  // These are null until the run start, on the manager's first frame, has come to them.
  std::shared_ptr<StageSettings> GetCurrentStageSettings() const;
  static ArenaController* GetArenaController();
  static GameplayTimersController* GetGameplayTimersController() { return Instance()->gameplayTimersController.get(); }
  bool IsTutorialWorking(Tutorial::TutorialType _type) const;

  // At once if the run start has finished, otherwise as its last step.
  void WhenRunStarted(Callback<> _callback);

  // The run is paused while any source is registered.
  void PauseGame(const std::string& _pauseIdentifier) { gameplayPauser.PauseGameRequest(_pauseIdentifier); }
  void ResumeGame(const std::string& _pauseIdentifier) { gameplayPauser.ResumeGameRequest(_pauseIdentifier); }
  void PauseGameRequest(bool _pause, const std::string& _pauseIdentifier) {
    _pause ? PauseGame(_pauseIdentifier) : ResumeGame(_pauseIdentifier);
  }
  // Does nothing during a pause, or once the pause button has been locked.
  void PausePopupRequest();

  // Clears the field, stops spawning and the run's clocks, and walls the player in.
  void PrepareArena(BorderSettings& _borderSettings);
  void DestroyArena();

  // A pickup is the player's at once, and stays so whatever becomes of the run.
  void CurrencyCollected(CurrencyType _type, int _amount);
  void EquipmentCollected(std::shared_ptr<Equipment::EquipmentData> _equipment);

  // Nothing unless the current goal is one that can be resumed.
  std::optional<StageProgressData> TryGenerateGameplayProgressSave() const;

  // The three ends of a run. The first decides, and keeps the run paused until the scene changes.
  void LevelEndDetected();
  void PlayerDead();
  void UserGameEndRequest();
  void ReturnToMainMenu();

  // Cheats. The first wins the stage, with the rewards of the bosses that are left.
  void DebugForceCompleteLevel();
  void DebugForceEndLevel() { LevelEndDetected(); }

 private:
  void OnFirstFrame() override;

  void StartTutorials();
  void ShowPausePopup();
  bool TryEndRun(const std::string& _pauseIdentifier);
  void TrackBossFightDeath() const;
  void TrackStageEvent(std::string _category, std::string _label = {}, std::optional<double> _value = {}) const;
  void TrackCoinsCollected(std::string _label) const;
  void ShowResults(bool _win);

  Ref<UIManager> uiManager;
  Ref<InputManager> inputManager;
  Ref<StageManager> stageManager;
  Ref<StatisticsManager> statisticsManager;
  Ref<GameplayPlayerManager> playerManager;
  Ref<EnvironmentManager> environmentManager;
  Ref<GameplaySpawnersController> spawnController;
  Ref<GameplayAbilitiesController> abilitiesController;
  Ref<Camera> m_camera;
  Ref<CameraShaker> cameraShaker;

  GameplayAudioManager gameplayAudioManager;
  std::unique_ptr<GameplayTimersController> gameplayTimersController;
  std::unique_ptr<GameplayTutorialsStartDetectorsHolder> tutorialStartDetectorsHolder;
  std::vector<Ref<GameplayTutorials>> activeTutorials;
  GameplayPauser gameplayPauser;
  Event<> onRunStarted;
  bool hasStarted = false;
  bool hasEnded = false;
  BOOST_DESCRIBE_CLASS(GameplayManager, (Singleton), (), (),
                       (uiManager, inputManager, stageManager, statisticsManager, playerManager, environmentManager,
                        spawnController, abilitiesController, m_camera, cameraShaker))
};

}  // namespace Prototypes::Duvodoved::Gameplay
