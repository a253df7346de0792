/*
 * Finds a stage's settings by its type; for the selected stage, the type comes from StageSaver.
 */
#include "game/run/stages/stage_settings.h"

#include "game/menu/stages/stage_saver.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Duvodoved::Gameplay {

std::shared_ptr<StageSettings> StagesSettingsHolder::GetStageSettingsByStageType(StageType _stageType) const {
  // Empty entries are skipped, and if two stages share a type, the first in the list wins.
  for (const auto& stage : stagesSettings) {
    if (stage && stage->stageType == _stageType) return stage;
  }
  Logger::LogError("Gameplay: stage settings not found " + platform::EnumName(_stageType));
  return nullptr;
}

std::shared_ptr<StageSettings> StagesSettingsHolder::GetSelectedStageSettings() const {
  return GetStageSettingsByStageType(StageSaver::GetSelectedStageType());
}

}  // namespace Prototypes::Duvodoved::Gameplay
