/*
 * Feeds three debug labels: the frame rate and the enemy count are polled on each update, while
 * the phase name follows the spawn timeline's event. Config::DEBUG is read once, on the first
 * frame, so a later change does not show or hide them.
 */
#include "game/devtools/helpers/debug_texts.h"

#include "engine/ui/label.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/time/time_utils.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/stages/gameplay_spawners_controller.h"

namespace Prototypes {

void FPSLogger::OnFirstFrame() { GetObject().SetActive(Config::DEBUG); }

void FPSLogger::OnUpdate() {
  // The second argument is the seconds per reading: a rate of 4 gives 0.25.
  fps.Add(TimeUtils::GetCappedUnscaledStep(), 1 / fpsUpdateRate);
  if (fpsText) fpsText->SetText(fmt::format("{:.7g}", fps.fps));
}

}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

void ActiveEnemiesAmount::OnFirstFrame() { GetObject().SetActive(Config::DEBUG); }

void ActiveEnemiesAmount::OnUpdate() {
  const int amount = enemySpawnController->GetActiveEnemiesAmount();
  // Sets the text only when the count changes. As the stored count starts at 0, a first count of 0
  // leaves the label as it was.
  if (std::exchange(previousAmount, amount) != amount) activeEnemiesAmountText->SetText(std::to_string(amount));
}

void ScenarioName::OnFirstFrame() {
  GetObject().SetActive(Config::DEBUG);
  if (!GameplayManager::Instance()) return;
  GameplaySpawnersController& timeline = *GameplayManager::GetSpawnController();
  timeline.OnNewSpawnerSettingsStarted.Add(this, &ScenarioName::ShowPhase);
  // The run may have started first.
  if (timeline.GetActiveSettings()) ShowPhase(*timeline.GetActiveSettings());
}

void ScenarioName::ShowPhase(const SpawnerSettings& _phase) { scenarioNameText->SetText(_phase.GetAssetName()); }

}  // namespace Prototypes::Duvodoved::Gameplay
