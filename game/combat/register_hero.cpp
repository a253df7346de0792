/*
 * Lists the types of the hero's side for the type registry, in groups that follow the parts of a
 * fight: the player, equipment, experience, abilities, then shooters and weapons. The function
 * runs straight through and keeps no state of its own. The groups differ only in subject, so a
 * type may move between them as long as it stays in the list. A new type needs both its header
 * among the includes and its name in a call, since including a header does not add anything to
 * these lists.
 */
#include "game/combat/register_hero.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/ui/image.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/abilities/level_up_abilities_getter.h"
#include "game/combat/abilities/level_uppers.h"
#include "game/combat/abilities/passive_abilities.h"
#include "game/combat/experience/experience.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/experience/experience_settings.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/gameplay_player_manager.h"
#include "game/combat/player/player.h"
#include "game/combat/player/player_animator.h"
#include "game/combat/player/player_death_animation.h"
#include "game/combat/player/player_equipment.h"
#include "game/combat/player/set_main_character_image.h"
#include "game/combat/shooters/circle_shooters.h"
#include "game/combat/shooters/sequential_shooters.h"
#include "game/combat/stats/kingdom_stats_applier.h"
#include "game/combat/stats/player_manager.h"
#include "game/combat/trails/trail_fade_out.h"
#include "game/combat/weapons/aura_weapon.h"
#include "game/combat/weapons/blade_weapon.h"
#include "game/combat/weapons/lash_weapon.h"
#include "game/combat/weapons/notes_weapon.h"
#include "game/combat/weapons/orbit_weapon.h"
#include "game/combat/weapons/rune_weapon.h"
#include "game/combat/weapons/star_weapon.h"
#include "game/framework/data/data_holder.h"
#include "game/framework/effects/custom_particle.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterHero() {
  RegisterTypes<Player, PlayerAnimator, PlayerDeathAnimation, PlayerManager, PlayerSettings, KingdomStatsApplier,
                SetMainCharacterImage>();
  RegisterTypes<GameplayPlayerManager>();
  RegisterTypes<PlayerEquipmentsController, PlayerEquipmentSlot, EquipmentActivator, WeaponAbilityActivator>();
  RegisterTypes<Experience, ExperienceSettings, ExperienceController>();

  RegisterTypes<AbilityData, WeaponAbilityData, AbilitiesDataHolder, GameplayAbilitiesDataHolder,
                LevelUpAbilitiesGetter, AbilitiesController, GameplayAbilitiesController, AbilityLevelUpController>();
  RegisterTypes<AbilityDamageMultiplierIncreaser, AreaIncreaser, CooldownReducer, DurationIncreaser,
                EnemyDetectionDistanceIncreaser, PiercingCountIncreaser, ProjectilesCountIncreaser, SpeedIncreaser,
                PassiveAbilityLevelUpAmountSender>();
  RegisterTypes<Armor, Attractorb, HollowHeart, Pummarola, Bracer, EmptyTome, Spellbinder>();

  // ProjectileSettings and WeaponSettings stand beside the shooters because a shooter's authored
  // settings hold both records. The base ProjectilesShooter is absent: its TryShootProjectiles is
  // pure virtual, so no object of it can exist. The attackable detectors are absent too, since
  // AttackableDetectorFactory makes them in code from an AttackableType.
  RegisterTypes<ProjectileSettings, WeaponSettings, CircleProjectilesShooter, CircularAngleProjectilesShooter,
                DirectionalProjectileShooter, IntoAttackableProjectilesShooter, LeftRightProjectileShooter,
                RandomDirectionProjectilesShooter>();
  // Each of these three weapons brings a shooter type of its own.
  RegisterTypes<Bible, BibleProjectile, BibleProjectileShooter, Garlic, GarlicProjectileShooter, GarlicVisuals, Whip,
                WhipProjectile, WhipProjectilesShooter>();
  // These four are listed as pairs of a weapon and its projectile, with no shooter type of their
  // own.
  RegisterTypes<Knife, KnifeProjectile, MagicWand, MagicWandProjectile, Flute, FluteProjectile, Runetracer,
                RunetracerProjectile>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
