/*
 * Registers the combat types for enemies and their surroundings with the type registry, through a
 * single function that keeps no state of its own. The types are passed as template arguments,
 * grouped by subject, so each one has to be declared by a header included above. A new type needs
 * both its include and a place in one of the lists.
 */
#include "game/combat/register_enemies.h"

#include "engine/content/type_registry.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/ui/image.h"
#include "game/combat/ai/boss_states/charged_movement_state.h"
#include "game/combat/ai/boss_states/jump_attack_state.h"
#include "game/combat/ai/boss_states/rage_start_state.h"
#include "game/combat/ai/boss_states/shoot_states.h"
#include "game/combat/ai/boss_states/spawn_enemy_state.h"
#include "game/combat/ai/boss_states/underground_movement_state.h"
#include "game/combat/ai/special_enemy_state_machines.h"
#include "game/combat/ai/states/melee_states.h"
#include "game/combat/ai/states/out_of_play_states.h"
#include "game/combat/ai/states/take_damage_state.h"
#include "game/combat/arena/border_settings.h"
#include "game/combat/damage/enemy_taken_damage_applier.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/enemies/enemy_animator.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/grid/grid_manager.h"
#include "game/combat/hazards/enemy_poison_trail.h"
#include "game/combat/hazards/enemy_projectile.h"
#include "game/combat/hazards/poison.h"
#include "game/combat/health/character_health.h"
#include "game/combat/shooters/projectiles_shooter.h"
#include "game/combat/spawning/close_enemies_respawner.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/spawning/enemy_spawner.h"
#include "game/combat/trails/trail_fade_out.h"
#include "game/combat/world/background_controller.h"
#include "game/combat/world/enemy_obstacle.h"
#include "game/combat/world/environment_manager.h"
#include "game/combat/world/obstacle.h"
#include "game/combat/world/scattered_props.h"
#include "game/framework/camera/character_health_bar.h"
#include "game/framework/effects/custom_particle.h"
#include "game/run/chests/chest.h"
#include "game/run/drops/reward.h"

namespace Prototypes::Duvodoved::Gameplay {

void RegisterEnemies() {
  // The player's health type is registered here too, next to the general one.
  RegisterTypes<CharacterHealth, PlayerCharacterHealth>();
  RegisterTypes<MeleeEnemy, EnemyAnimator, EnemyMovement, RandomEnemyMovement, EnemyTakenDamageApplier>();
  // The state machine and its states are separate types, so a new state needs its own entry beside
  // the machine's.
  RegisterTypes<MeleeEnemyStateMachine, DoNothingState, ChaseState, AttackState, DeadState, PoisonDeathState,
                DeactivatedState, TeleportationState, TakeDamageState>();
  // The special enemies and bosses have entries of their own; the melee machine's entry above does
  // not stand in for them.
  RegisterTypes<BouncerEnemyStateMachine, SpiderMiniboss, FlyMiniboss, LarvaMiniboss, CyclopBoss,
                AdditionalStatesMeleeEnemy>();
  // The jump and underground animations are listed as types in their own right, next to the
  // states.
  RegisterTypes<ChargedMovementState, JumpAttackState, JumpAttackStateJumpAnimation, UndergroundMovementState,
                GoUndergroundAnimation, ShootState, MultiShootState, SpawnEnemyState, RageStartState>();
  // The poison trail and its collider are two types, and both are listed.
  RegisterTypes<EnemyProjectile, FollowTargetEnemyProjectile, Poison, EnemyPoisonTrail, EnemyPoisonTrailCollider>();
  RegisterTypes<PausableTrail, CollidableTrail, ColliderEventsDetector, TrailFadeOut>();
  // Settings types are registered in the same way as the spawners that stand beside them, and so
  // are those of the grid below.
  RegisterTypes<SpawnerSettings, EnemySpawnController, CloseEnemiesRespawner, EnemySpawner>();
  RegisterTypes<GridManager, GridMovementSystem, GridSettings, OptimizationSettings>();
  RegisterTypes<EnvironmentManager, BackgroundController, ScatteredProps, Obstacle, TransparentObstacle, EnemyObstacle,
                RectangleBorderSettings>();
}

}  // namespace Prototypes::Duvodoved::Gameplay
