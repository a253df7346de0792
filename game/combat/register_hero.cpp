#include "game/combat/register_hero.h"

#include "engine/content/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/abilities/level_up_abilities_getter.h"
#include "game/combat/experience/experience.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/experience/experience_settings.h"
#include "game/combat/shooters/circle_shooters.h"
#include "game/framework/effects/custom_particle.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterHero() {
  RegisterTypes<ProjectileSettings, WeaponSettings, CircleProjectilesShooter, CircularAngleProjectilesShooter>();
  RegisterTypes<AbilityData, WeaponAbilityData, AbilitiesDataHolder, GameplayAbilitiesDataHolder,
                LevelUpAbilitiesGetter, AbilitiesController, GameplayAbilitiesController, AbilityLevelUpController>();
  RegisterTypes<Experience, ExperienceSettings, ExperienceController>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
