/*
 * Registers the kingdom's concrete data types in one call. The abstract shop bases are left out,
 * and so is KingdomEvolutionsProductData, which its holder keeps by value.
 */
#include "game/meta/kingdom/data/register_kingdom_data.h"

#include "engine/content/type_registry.h"
#include "game/combat/abilities/ability_base.h"
#include "game/meta/kingdom/data/kingdom_abilities_shop_data.h"
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"

namespace Prototypes::Kingdom {

void RegisterKingdomData() {
  RegisterTypes<KingdomVillagerData, KingdomHouseData, KingdomAbilityProductData, KingdomAbilitiesShopData,
                KingdomEvolutionsProductDataHolder, KingdomEvolutionsShopData>();
}

}  // namespace Prototypes::Kingdom
