#include "game/combat/stats/kingdom_stats_applier.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/data/data_holder.h"
#include "game/meta/kingdom/data/kingdom_abilities_shop_data.h"

namespace Prototypes::Duvodoved::Gameplay {

void KingdomStatsApplier::GiveUnlockedAbilities() {
  const DataHolder& kingdom = PlayerManager::Instance()->GetKingdomDataHolder();
  for (const auto& shop : kingdom.GetDataOfType<Kingdom::KingdomAbilitiesShopData>()) {
    const auto& products = shop->GetAbilityProducts();
    for (int i = 0; i < std::ssize(products); ++i) {
      if (shop->IsProductPurchased(i))
        GameplayAbilitiesController::Instance()->UnlockAbility(products[i]->GetAbilityData());
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
