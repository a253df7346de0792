#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/menu/stages/stage_type.h"

namespace Prototypes {

// How far the player has come and which stage is chosen, as the save has it. Every stage up to one past the last
// completed is open.
class StageSaver {
 public:
  static constexpr std::string_view LAST_SELECTED_STAGE_SAVE_KEY = "last_selected_stage_save_key";
  static constexpr std::string_view LAST_COMPLETED_STAGE_SAVE_KEY = "last_completed_stage_save_key";

  // -1 before the first.
  static int GetLastCompletedStageIndex();
  static bool IsAnyStageCompleted() { return GetLastCompletedStageIndex() != -1; }
  static bool IsStageCompleted(StageType _stage) { return GetStageIndex(_stage) <= GetLastCompletedStageIndex(); }
  static bool IsStageUnlocked(StageType _stage) { return GetStageIndex(_stage) <= GetLastUnlockedStageIndex(); }

  // With every stage completed the index is past the last one, and the type wraps round to the first.
  static int GetLastUnlockedStageIndex() { return GetLastCompletedStageIndex() + 1; }
  static StageType GetLastUnlockedStageType();
  static StageType GetNextLockedStageType();

  static bool IsStageSelected();
  static StageType GetSelectedStageType();
  static void NewStageSelected(StageType _stage);

  // Progress only grows: a replay changes nothing.
  static void StageCompleted(StageType _stage);

  static bool IsFirstStage(StageType _stage) { return _stage == StageType::Outskirts; }
  static int GetStageIndex(StageType _stage) { return static_cast<int>(_stage); }
  static std::optional<StageType> TryConvertIntToStageType(int _index);
  // "Outskirts", then "1. Meadows" and so on.
  static std::string GetStageName(StageType _stage);
  static std::string GetStageAnalyticsTrackingName(StageType _stage);

  // Raised while the save still holds the old selection.
  static inline engine::Event<StageType> OnSelectedStageChanged;
  static inline engine::Event<StageType> OnNewStageUnlocked;
  static inline engine::Event<StageType> OnNewStageCompleted;
  // For replays too.
  static inline engine::Event<StageType> OnStageCompleted;
};

}  // namespace Prototypes
