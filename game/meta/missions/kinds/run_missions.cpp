/*
 * Turns stage wins, started runs and deaths into mission progress. The stage missions react to
 * StageSaver's events or to the gameplay scene being loaded. The kill missions first raise
 * enemiesDefeated in memory, and leaving the gameplay scene hands the sum to
 * TryIncreaseMissionProgress. DefeatBossesMission replaces only the event that is listened to and
 * shares the rest.
 */
#include "game/meta/missions/kinds/run_missions.h"

#include "game/combat/enemies/enemy.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/missions/framework/scene_load_detector.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/stages/stage_settings.h"

namespace Prototypes::Missions {

namespace Gameplay = Duvodoved::Gameplay;

void CompleteAnyStageMission::SetListenerState(bool _enabled) {
  SetListener(StageSaver::OnStageCompleted, _enabled, [this] { TryIncreaseMissionProgress(); });
}

bool LastStageMission::IsAllowedToUse() const {
  // If the newest unlocked stage is already won, no further one is open, and an unfinished mission
  // has nothing left to count.
  return ListeningMission::IsAllowedToUse() &&
         (IsCompleted() || !StageSaver::IsStageCompleted(StageSaver::GetLastUnlockedStageType()));
}

void CompleteLastStageMission::SetListenerState(bool _enabled) {
  SetListener(StageSaver::OnNewStageCompleted, _enabled, [this] { TryIncreaseMissionProgress(); });
}

void PlayLastStageMission::SetListenerState(bool _enabled) {
  GameManager::Instance()->SetListenerToOnSceneChanged({this, &PlayLastStageMission::SceneChanged}, _enabled);
}

void PlayLastStageMission::SceneChanged(SceneType _sceneType) {
  // A frame later, when the run has chosen its stage.
  if (_sceneType == SceneType::Gameplay) {
    OnCompleteTimerController::Instance().RunTimer(0, {this, &PlayLastStageMission::CheckStage});
  }
}

void PlayLastStageMission::CheckStage() {
  const Ref<Gameplay::GameplayManager> run = Gameplay::GameplayManager::Instance();
  if (!run) return Logger::LogError("Play last stage mission: Gameplay manager not found");
  // A run without a stage goes straight back to the menu, and has played nothing.
  const auto stage = run->GetCurrentStageSettings();
  // The stage is compared as the run begins, before a win could unlock a further one.
  if (stage && stage->stageType == StageSaver::GetLastUnlockedStageType()) TryIncreaseMissionProgress();
}

void DefeatEnemiesMission::SetListenerState(bool _enabled) {
  // This listener stays through a reset, so a run that crosses midnight counts towards the new day.
  if (_enabled && !gameplaySceneLoadDetector) {
    gameplaySceneLoadDetector = GetObject().AddComponent<SceneLoadDetector>();
    // The detector reports the current scene at once. If that is already the gameplay scene, it
    // counts as entered, and leaving it will still be noticed.
    gameplaySceneLoadDetector->SetSceneToDetect(SceneType::Gameplay);
    gameplaySceneLoadDetector->RequiredSceneUnloadDetected.Add(this, &DefeatEnemiesMission::GameplaySceneLeft);
  }
  // Virtual, so that a boss mission attaches its own event here while using the same detector.
  SetEnemyDeadListenerState(_enabled);
}

void DefeatEnemiesMission::SetEnemyDeadListenerState(bool _enabled) {
  SetListener(Gameplay::Enemy::OnDeadGlobal, _enabled, [this] { EnemyDefeated(); });
}

void DefeatEnemiesMission::GameplaySceneLeft() {
  // The counter is emptied as its value is handed over, so the next run starts from 0. With 45 of
  // 50 saved and 7 kills, the base stops at 50 and the other 2 are dropped.
  if (enemiesDefeated > 0) TryIncreaseMissionProgress(std::exchange(enemiesDefeated, 0));
}

void DefeatBossesMission::SetEnemyDeadListenerState(bool _enabled) {
  // Takes the place of the listener for all enemies, so the deaths of others add nothing to this
  // mission.
  SetListener(Gameplay::DefeatBossGoal::OnBossDefeated, _enabled, [this] { EnemyDefeated(); });
}

}  // namespace Prototypes::Missions
