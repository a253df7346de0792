/*
 * Derives the state of the stages from two saved numbers, the last completed index and the
 * selected one, and raises events as they change. What is unlocked is not stored but follows from
 * the completed index. Indices are the enum's own values, so reordering the stages would change
 * what existing saves mean.
 */
#include "game/menu/stages/stage_saver.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/save/save_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes {

int StageSaver::GetLastCompletedStageIndex() {
  // Keeps a saved value that is out of range from pointing past the stages: with five stages, a
  // saved 9 reads as 4.
  return std::clamp(SaveManager::GetInt(LAST_COMPLETED_STAGE_SAVE_KEY, -1), -1, STAGE_COUNT - 1);
}

StageType StageSaver::GetLastUnlockedStageType() {
  return TryConvertIntToStageType(GetLastUnlockedStageIndex()).value_or(StageType::Outskirts);
}

StageType StageSaver::GetNextLockedStageType() {
  const StageType unlocked = GetLastUnlockedStageType();
  // When the last stage is the unlocked one, nothing follows it and that stage itself is returned.
  return TryConvertIntToStageType(GetStageIndex(unlocked) + 1).value_or(unlocked);
}

bool StageSaver::IsStageSelected() { return SaveManager::HasKey(LAST_SELECTED_STAGE_SAVE_KEY); }

StageType StageSaver::GetSelectedStageType() {
  return TryConvertIntToStageType(SaveManager::GetInt(LAST_SELECTED_STAGE_SAVE_KEY)).value_or(StageType::Outskirts);
}

void StageSaver::NewStageSelected(StageType _stage) {
  // The key is tested because GetSelectedStageType falls back to the first stage: choosing
  // Outskirts with nothing saved would otherwise pass for no change and not be stored.
  if (IsStageSelected() && GetSelectedStageType() == _stage) return;
  OnSelectedStageChanged.Raise(_stage);
  SaveManager::SetInt(LAST_SELECTED_STAGE_SAVE_KEY, GetStageIndex(_stage));
}

void StageSaver::StageCompleted(StageType _stage) {
  if (!IsStageCompleted(_stage)) {
    // Saved before the events, so their listeners read the new progress. Completing stage 2 after
    // stage 1 stores 2 and announces 3 as unlocked; the last stage unlocks nothing.
    SaveManager::SetInt(LAST_COMPLETED_STAGE_SAVE_KEY, GetStageIndex(_stage));
    AnalyticsManager::GetTracker<GameplayTracker>().TrackEvent("StageCompleted", GetStageAnalyticsTrackingName(_stage));
    if (const auto next = TryConvertIntToStageType(GetStageIndex(_stage) + 1)) OnNewStageUnlocked.Raise(*next);
    OnNewStageCompleted.Raise(_stage);
  }
  OnStageCompleted.Raise(_stage);
}

std::optional<StageType> StageSaver::TryConvertIntToStageType(int _index) {
  // The cast below checks nothing itself, so this test keeps invalid enum values out.
  if (_index < 0 || _index >= STAGE_COUNT) return std::nullopt;
  return static_cast<StageType>(_index);
}

std::string StageSaver::GetStageName(StageType _stage) {
  const std::string name = platform::EnumName(_stage);
  return IsFirstStage(_stage) ? name : fmt::format("{}. {}", GetStageIndex(_stage), name);
}

std::string StageSaver::GetStageAnalyticsTrackingName(StageType _stage) {
  return fmt::format("{}_{}", GetStageIndex(_stage), platform::EnumName(_stage));
}

}  // namespace Prototypes
