/*
 * Carries abilities bought in the kingdom into a run by unlocking each purchased product's ability
 * in the GameplayAbilitiesController. The shops are read from the data holder of the
 * PlayerManager, so that singleton must be there before Apply is called. Evolution shops are only
 * handed out here, not applied.
 */
#include "game/combat/stats/kingdom_stats_applier.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/data/data_holder.h"
#include "game/meta/kingdom/data/kingdom_abilities_shop_data.h"
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"

namespace Prototypes::Duvodoved::Gameplay {

std::vector<std::shared_ptr<Kingdom::KingdomAbilitiesShopData>> KingdomStatsApplier::GetAbilityShops() {
  return PlayerManager::Instance()->GetKingdomDataHolder().GetDataOfType<Kingdom::KingdomAbilitiesShopData>();
}

std::vector<std::shared_ptr<Kingdom::KingdomEvolutionsShopData>> KingdomStatsApplier::GetAvolutionsShopsData() {
  return PlayerManager::Instance()->GetKingdomDataHolder().GetDataOfType<Kingdom::KingdomEvolutionsShopData>();
}

void KingdomStatsApplier::GiveUnlockedAbilities() {
  for (const auto& shop : GetAbilityShops()) {
    const auto& products = shop->GetAbilityProducts();
    // The index ties a product to its purchase, so both must follow the order of the same list.
    for (int i = 0; i < std::ssize(products); ++i) {
      if (shop->IsProductPurchased(i))
        GameplayAbilitiesController::Instance()->UnlockAbility(products[i]->GetAbilityData());
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
