#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace Prototypes::Duvodoved::Gameplay {

struct StageProgressAbilitySave {
  std::string AbilityIdentifier;
  // How often it was activated, which is its level.
  int LevelUpsAmount = 0;
  BOOST_DESCRIBE_CLASS(StageProgressAbilitySave, (), (AbilityIdentifier, LevelUpsAmount), (), ())
};

// What is needed to go on with an interrupted run, as it is saved. It names no stage: the selected one is meant. Each
// reader ignores a part that does not fit.
struct StageProgressData {
  int GoalIndex = 0;
  float TimeLeftToSurvive = 0;
  int CurrentSpawnSettingsIndex = 0;
  float TimeUntilNextSpawnSettingsStart = 0;
  int CoinsCollected = 0;
  float InStageTimer = 0;
  std::vector<StageProgressAbilitySave> ActiveAbilities;
  BOOST_DESCRIBE_CLASS(StageProgressData, (),
                       (GoalIndex, TimeLeftToSurvive, CurrentSpawnSettingsIndex, TimeUntilNextSpawnSettingsStart,
                        CoinsCollected, InStageTimer, ActiveAbilities),
                       (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
