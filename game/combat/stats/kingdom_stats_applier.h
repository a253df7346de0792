#pragma once

#include <memory>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Kingdom {
class KingdomAbilitiesShopData;
class KingdomEvolutionsShopData;
}  // namespace Prototypes::Kingdom

namespace Prototypes::Duvodoved::Gameplay {

// Lets a run offer the abilities that were bought in the kingdom. The kingdom's stat upgrades come through the
// PlayerManager instead.
class KingdomStatsApplier : public Component {
 public:
  void Apply() const { GiveUnlockedAbilities(); }

  static std::vector<std::shared_ptr<Kingdom::KingdomAbilitiesShopData>> GetAbilityShops();
  static std::vector<std::shared_ptr<Kingdom::KingdomEvolutionsShopData>> GetAvolutionsShopsData();

 private:
  static void GiveUnlockedAbilities();

  BOOST_DESCRIBE_CLASS(KingdomStatsApplier, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
