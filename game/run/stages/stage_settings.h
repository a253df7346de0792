#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_names.h"
#include "game/framework/foundation.h"
#include "game/menu/stages/stage_type.h"

namespace Prototypes::Duvodoved::Gameplay {

struct SpawnerSettings;
class StageGoalSettingsHolder;

// Everything that makes one stage what it is.
class StageSettings : public DataAsset {
 public:
  StageType stageType = StageType::Outskirts;
  Ref<Object> backgroundPrefab;
  // The phases in order of play; the last repeats.
  std::vector<std::shared_ptr<SpawnerSettings>> spawnSettings;
  // Without goals a run can only be lost or left.
  std::shared_ptr<StageGoalSettingsHolder> goalsSettings;
  AudioEvent playThemeMusic;
  AudioEvent pauseThemeMusic;
  AudioEvent resumeThemeMusic;
  AudioEvent stopThemeMusic;
  BOOST_DESCRIBE_CLASS(StageSettings, (DataAsset),
                       (stageType, backgroundPrefab, spawnSettings, goalsSettings, playThemeMusic, pauseThemeMusic,
                        resumeThemeMusic, stopThemeMusic),
                       (), ())
};

// Every stage of the game. A run looks its stage up here by type.
class StagesSettingsHolder : public DataAsset {
 public:
  // Null, with an error, for a stage that is not listed.
  std::shared_ptr<StageSettings> GetStageSettingsByStageType(StageType _stageType) const;
  std::shared_ptr<StageSettings> GetSelectedStageSettings() const;

  std::vector<std::shared_ptr<StageSettings>> stagesSettings;
  BOOST_DESCRIBE_CLASS(StagesSettingsHolder, (DataAsset), (stagesSettings), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
