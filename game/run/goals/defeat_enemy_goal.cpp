/*
 * Runs a fight as a stage goal, from the start of the run to the death of the last enemy. The
 * settings supply the enemy templates and the border, and StartFight prepares the arena, clones
 * the enemies and stops chest spawning. The list spawnedEnemies ties the rest together: the shared
 * health bar averages over it, and each reported death shortens it until TryCompleteGoal finds it
 * empty.
 */
#include "game/run/goals/defeat_enemy_goal.h"

#include "game/combat/arena/border_settings.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/health/character_health.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/hud/health_bar.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void DefeatEnemyToCompleteGoal::SetSettings(const StageGoalSettings& _settings) {
  StageGoal::SetSettings(_settings);
  if (const auto* settings = TryConvertSettings<DefeatEnemyGoalSettings>(_settings)) {
    enemiesToDefeatPrefabs = settings->enemies;
    borderSettings = settings->borderSettings;
  }
}

void DefeatEnemyToCompleteGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  StageGoal::StartGoal(_indicator, std::move(_onGoalCompleted));
  GameplayManager::Instance()->WhenRunStarted({this, &DefeatEnemyToCompleteGoal::StartFight});
}

void DefeatEnemyToCompleteGoal::StartFight() {
  if (borderSettings) {
    const std::shared_ptr<BorderSettings> border = borderSettings->GetCopy();
    // The centre is set on what GetCopy returns, not on borderSettings, which is shared with the
    // settings record.
    border->BorderCenter = GetTransform().GetPosition();
    GameplayManager::Instance()->PrepareArena(*border);
  } else {
    Logger::LogError("Defeat enemy goal: no border settings", GetObject());
  }
  SpawnEnemies();
  GameplayManager::GetSpawnController()->GetChestSpawnController()->SetChestSpawnAllowedState(false);
}

void DefeatEnemyToCompleteGoal::SpawnEnemies() {
  spawnedEnemies.clear();
  for (const Ref<Enemy>& prefab : enemiesToDefeatPrefabs) {
    if (!prefab) continue;
    Enemy& enemy = Clone(prefab);
    enemy.TryInit();
    enemy.OnDeadLocal.Add(this, &DefeatEnemyToCompleteGoal::EnemyDead);
    // The lambda reads enemiesGeneralHealthBar when the event fires, because the bar is assigned
    // only after this loop.
    enemy.GetHealth().OnHealthChanged.Add(this, [this] { enemiesGeneralHealthBar->UpdateValue(GetMeanHealth()); });
    enemy.GetTransform().SetPosition(GetTransform().GetPosition());
    spawnedEnemies.push_back(enemy);
  }
  enemiesGeneralHealthBar = GameplayManager::Instance()->GetUiManager()->ActivateBossHealthBar(GetMeanHealth());
}

float DefeatEnemyToCompleteGoal::GetMeanHealth() const {
  // Averages over the enemies still in the list, so a dead one no longer pulls the mean down.
  // Readings of 80 and 40 give 40 + 20 = 60. An empty list gives 0, as the loop that divides never
  // runs.
  float mean = 0;
  for (const Ref<Enemy>& enemy : spawnedEnemies) mean += enemy->GetCurrentHealthPercentage() / spawnedEnemies.size();
  return mean;
}

void DefeatEnemyToCompleteGoal::EnemyDead(Enemy& _enemy) {
  // The erase doubles as a guard: an enemy that is not in the list, or is reported twice, goes no
  // further.
  if (std::erase(spawnedEnemies, &_enemy) == 0)
    return Logger::Log("Defeat enemy goal: not spawned enemy death detected");
  _enemy.OnDeadLocal.Remove(this);
  _enemy.GetHealth().OnHealthChanged.Remove(this);
  _enemy.GetObject().Destroy();
  TryCompleteGoal();
}

void DefeatEnemyToCompleteGoal::TryCompleteGoal() {
  if (spawnedEnemies.empty()) GoalCompleted();
}

void DefeatEnemyToCompleteGoal::GoalCompleted() {
  GameplayManager::Instance()->DestroyArena();
  GameplayManager::Instance()->GetUiManager()->ShowPlayerLevelBar();
  GameplayManager::GetSpawnController()->GetChestSpawnController()->SetChestSpawnAllowedState(true);
  // This comes last because it runs the completion callback, in which the next goal may start. The
  // lines above would then undo that goal's arena and chest setting.
  StageGoal::GoalCompleted();
}

}  // namespace Prototypes::Duvodoved::Gameplay
