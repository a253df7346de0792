/*
 * Routes a stat change to the changer registered for its type, which then hands it to the amount
 * or the percentage method. Subclasses supply the real effect.
 */
#include "game/combat/stats/stats_changer.h"

namespace Prototypes::Duvodoved::Gameplay {

using boost::describe::enum_to_string;

void StatsChanger::ApplyStats(const StatsValueData& _stats) {
  if (_stats.StatsType != statsType) {
    Log::Error(fmt::format("Used wrong stats changer. Changer type: {}. Required type: {}",
                           enum_to_string(statsType, "?"), enum_to_string(_stats.StatsType, "?")));
  }
  switch (_stats.ValueType) {
    case StatsValueType::Amount:
      return IncreaseStatsByAmount(_stats.Value, _stats.Operation);
    case StatsValueType::Percent:
      return IncreaseStatsByPercent(_stats.Value, _stats.Operation);
  }
  // Reached only for a value type outside the two cases, and nothing is changed then.
  Log::Error(fmt::format("Stats stats applier, stats value do not recognised {}", static_cast<int>(_stats.ValueType)));
}

void StatsChanger::IncreaseStatsByPercent(float, Operation) {
  Log::Error(fmt::format("A percent change is not supported, type: {}", enum_to_string(statsType, "?")));
}

void StatsChangers::Add(std::unique_ptr<StatsChanger> _changer) {
  // Read before the move, which leaves _changer null. A second changer for the same stat replaces
  // and destroys the first.
  const StatsType type = _changer->GetStatsType();
  statsAppliers[type] = std::move(_changer);
}

bool StatsChangers::ApplyToStats(const StatsValueData& _stats) {
  const auto changer = statsAppliers.find(_stats.StatsType);
  if (changer == statsAppliers.end()) {
    Log::Error(fmt::format("Stats changer not found, type: {}", enum_to_string(_stats.StatsType, "?")));
    return false;
  }
  changer->second->ApplyStats(_stats);
  // True means that a changer was found, not that a number changed: an unsupported percentage also
  // ends here.
  return true;
}

}  // namespace Prototypes::Duvodoved::Gameplay
