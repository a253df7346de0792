#pragma once

#include <optional>

#include "game/framework/foundation.h"
#include "game/run/resume/stage_progress_data.h"

namespace Prototypes::Duvodoved::Gameplay {

class SurviveTimeGoal;

// Saves the run once a minute while a survive-time goal runs. Any scene change clears the record, so one is left only
// when the game ends in the middle of a run.
class StageProgressSaver : public Component {
 public:
  static constexpr std::string_view SAVE_KEY = "stage_progress_save";

  // A record that cannot be read counts as none.
  static std::optional<StageProgressData> TryLoadStageProgress();
  static bool ContainsProgressSave() { return TryLoadStageProgress().has_value(); }
  static void ClearProgressSave();

  static void DebugContainsSave();
  static void DebugRemoveSave();
  static void DebugForceSave();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void DetectSurviveTimeGoal();
  static void Save();

  Ref<SurviveTimeGoal> surviveTimeGoal;
  int previousSaveMinute = 0;
  BOOST_DESCRIBE_CLASS(StageProgressSaver, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
