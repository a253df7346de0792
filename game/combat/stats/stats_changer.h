#pragma once

#include <map>
#include <memory>

#include "game/framework/foundation.h"
#include "game/menu/equipment/items/stats_value_data.h"

namespace Prototypes::Duvodoved::Gameplay {

// Applies changes of one stat to whoever has that stat. An operation is the sign of its change.
class StatsChanger {
 public:
  explicit StatsChanger(StatsType _statsType) : statsType(_statsType) {}
  virtual ~StatsChanger() = default;

  StatsType GetStatsType() const { return statsType; }
  virtual void ApplyStats(const StatsValueData& _stats);

 protected:
  virtual void IncreaseStatsByAmount(float _value, Operation _operation) = 0;
  // For a stat that has no percentages, this reports the mistake and changes nothing.
  virtual void IncreaseStatsByPercent(float _percent, Operation _operation);

  static float GetPercent(float _value, float _percent) { return _value * _percent / 100; }
  static float Signed(float _value, Operation _operation) { return _value * static_cast<float>(_operation); }
  static int SignedWhole(float _value, Operation _operation) { return static_cast<int>(Signed(_value, _operation)); }

 private:
  StatsType statsType;
};

// The changers of one holder of stats, by the stat that each handles.
class StatsChangers {
 public:
  // Logs an error and returns false for a stat that this holder does not have.
  bool ApplyToStats(const StatsValueData& _stats);

 protected:
  void Add(std::unique_ptr<StatsChanger> _changer);
  bool Handles(StatsType _type) const { return statsAppliers.contains(_type); }

 private:
  std::map<StatsType, std::unique_ptr<StatsChanger>> statsAppliers;
};

}  // namespace Prototypes::Duvodoved::Gameplay
