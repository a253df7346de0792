#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Lets a run offer the abilities that were bought in the kingdom. The kingdom's stat upgrades come through the
// PlayerManager instead.
class KingdomStatsApplier : public Component {
 public:
  void Apply() const { GiveUnlockedAbilities(); }

 private:
  static void GiveUnlockedAbilities();

  BOOST_DESCRIBE_CLASS(KingdomStatsApplier, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
