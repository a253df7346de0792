/*
 * Enters equipment, reward and shop types in the type registry. These are data and managers; the
 * popups and screens that show them are registered by other functions.
 */
#include "game/menu/register_progress.h"

#include "engine/content/type_registry.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/rewards/game_reward.h"
#include "game/menu/shop/catalogue/chest_data.h"
#include "game/menu/shop/catalogue/shop_manager.h"

namespace Prototypes {

// The using directives stay inside the function, so the names of both namespaces do not spill into
// Prototypes.
void RegisterProgress() {
  using namespace Equipment;
  using namespace Shop;
  RegisterTypes<BaseStatsSettings, StatsIncreasePerLevelData, EquipmentStats, EquipmentLevelUpPricesData,
                ConstantEquipmentData, EquipmentConstantDataHolder, EquipmentTypeIconsHolder, RaritySettingsData,
                EquipmentManager>();
  RegisterTypes<GameReward, RewardsGetter>();
  RegisterTypes<RarityDropChances, EquipmentDropChanceHolder, MultipleEquipmentsDropChanceHolder, ChestData,
                CurrencyRewardItemData, ShopManager>();
}

}  // namespace Prototypes
