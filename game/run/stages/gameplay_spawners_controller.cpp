/*
 * Takes a stage through its list of spawn phases. Init enters the first phase or a saved one, and
 * OnUpdate moves on when the phase timer runs out. Both end in StartSettings, which arms the
 * timer, hands the phase to the spawners, updates the intensity and then tells the listeners.
 * SetProgressSave writes the same two values that Init reads back.
 */
#include "game/run/stages/gameplay_spawners_controller.h"

#include "engine/input/input.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/framework/audio/audio_manager.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr std::string_view INTENSITY_GROUP = "Intensity";

}  // namespace

void GameplaySpawnersController::Init(std::vector<std::shared_ptr<SpawnerSettings>> _spawnSettings,
                                      const StageProgressData* _record) {
  if (std::exchange(isInitialized, true)) return Logger::LogError("Gameplay spawners controller already initialized");
  spawnSettings = std::move(_spawnSettings);
  // Dropping empty entries moves later phases down, so indices, saved ones included, count only
  // the phases that remain.
  std::erase(spawnSettings, nullptr);
  AudioManager::SetState(INTENSITY_GROUP, platform::EnumName(currentIntensity));
  if (spawnSettings.empty()) return Logger::LogError("The stage has no spawn phases");

  // Having no record gives -1, which fails the range check just as an index beyond the list does;
  // the run then starts at phase 0. A valid index resumes with the time that was left, not the
  // full duration.
  const int saved = _record ? _record->CurrentSpawnSettingsIndex : -1;
  if (saved < 0 || saved >= std::ssize(spawnSettings)) return StartNextSettings();
  StartSettings(saved, _record->TimeUntilNextSpawnSettingsStart);
}

void GameplaySpawnersController::SetProgressSave(StageProgressData& _record) const {
  _record.CurrentSpawnSettingsIndex = currentSettingsIndex;
  _record.TimeUntilNextSpawnSettingsStart = nextSettingsStartTimer.GetTimeLeft();
}

void GameplaySpawnersController::OnUpdate() {
  // Also covers an empty list, for which StartNextSettings would work out an index of -1.
  if (!activeSettings) return;
  // A timer that ran out just as a pause began could not be paused, and would be armed again running.
  if (nextSettingsStartTimer.IsCompleted() && !Pauser::Instance().IsGamePaused()) StartNextSettings();
  if (Input::WasKeyPressed(Key::RightBracket)) StartNextSettings();
}

void GameplaySpawnersController::StartNextSettings() {
  // With 5 phases, index 3 leads to 4, and 4 leads to 4 again, which restarts the last phase with
  // its full duration.
  const int index = std::min(currentSettingsIndex + 1, static_cast<int>(spawnSettings.size()) - 1);
  StartSettings(index, spawnSettings[index]->Duration);
}

void GameplaySpawnersController::StartSettings(int _index, float _seconds) {
  currentSettingsIndex = _index;
  activeSettings = spawnSettings[_index];
  Logger::Log(fmt::format("Spawner id: {}, name: {}", _index, activeSettings->GetAssetName()));

  nextSettingsStartTimer.SetTargetTime(Time::Now() + _seconds);
  chestSpawnController->SetSpawnSettings(activeSettings->SegmentChestSettings);
  enemySpawnController->SetSpawnSettings(activeSettings->enemySpawnSettings);
  UpdateIntensity(activeSettings->Intensity);
  // Raised last, so listeners find the timer, the spawners and the intensity already on the new
  // phase.
  OnNewSpawnerSettingsStarted.Raise(*activeSettings);
}

void GameplaySpawnersController::UpdateIntensity(StageIntensity _intensity) {
  if (std::exchange(currentIntensity, _intensity) == _intensity) return;
  Logger::Log("Intensity has changed to " + platform::EnumName(_intensity));
  const bool bossOwnsTheMusic =
      AudioManager::GetState(INTENSITY_GROUP) == AudioIdOf(platform::EnumName(StageIntensity::Boss));
  // While the music state is Boss it is left alone, though currentIntensity already holds the
  // phase's value.
  if (!bossOwnsTheMusic) AudioManager::SetState(INTENSITY_GROUP, platform::EnumName(_intensity));
}

}  // namespace Prototypes::Duvodoved::Gameplay
