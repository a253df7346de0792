/*
 * Registers what drops are made of in four groups: settings, pickups, the components that spawn
 * them, and chests. There are fewer settings than pickups because blueprints share those of
 * currencies, and the magnet and the bomb make do with the plain RewardSettings.
 */
#include "game/run/drops/register_drops.h"

#include "engine/content/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/experience/experience_controller.h"
#include "game/framework/effects/custom_particle.h"
#include "game/menu/shop/catalogue/drop_chances.h"
#include "game/run/chests/chest.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "game/run/drops/droppers.h"
#include "game/run/drops/pickups.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterDrops() {
  RegisterTypes<RewardSettings, CurrencyRewardSettings, EquipmentRewardSettings, HealthPackSettings,
                RewardsDropSettingsData>();
  RegisterTypes<CurrencyReward, BlueprintReward, EquipmentReward, HealthPack, Magnet, Bomb>();
  RegisterTypes<RewardsDropper, HealthPacksSpawner, ExperienceDropRequester>();
  RegisterTypes<Chest, GameplayChestSettings, ChestSpawnController>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
