#pragma once

#include "engine/ui/label.h"
#include "game/framework/foundation.h"
#include "game/menu/equipment/items/stats_value_data.h"

namespace Prototypes::Equipment {

// Shows one of the stats with which the hero would start a run.
class PlayerStats : public Component {
 public:
  void UpdateStats();

 private:
  Ref<Label> statsText;
  StatsType statsTypeToShow{};
  BOOST_DESCRIBE_CLASS(PlayerStats, (Component), (), (), (statsText, statsTypeToShow))
};

}  // namespace Prototypes::Equipment
