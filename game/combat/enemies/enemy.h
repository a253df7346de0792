#pragma once

#include <memory>
#include <vector>

#include "game/combat/damage/attackable.h"
#include "game/framework/core/settings_base.h"

namespace engine {
class Drawable;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class EnemyMovement;
class EnemyTakenDamageApplier;
class GameplayStateMachine;
class RewardsDropSettingsData;

// The root of every enemy, from the crowd to the bosses, and the door through which the rest of the run meets it. It
// has no work of its own each frame: its machine, damage applier, movement and animator update themselves. A pooled one
// lives many lives, each from ActivateEnemy to its death or deactivation.
class Enemy : public Component, public IAttackable {
 public:
  static bool IsEnemyForceKilled(int _amount) { return _amount == Damage::FORCED_KILL_DAMAGE_AMT; }

  // Runs on the first frame unless it was called before.
  void TryInit();
  // A dead one comes back with full health, a deactivated one with what it had.
  void ActivateEnemy();
  bool IsInitialized() const { return isInitialized; }
  bool IsActive() const { return isActive; }

  bool IsAlive() const override;
  Transform& GetTransform() const override { return Component::GetTransform(); }
  // Only queues the hit.
  void OnHit(Damage _damage) override { damageTaker.Add(_damage); }
  Vec3 GetColliderPosition() const override;
  float GetCollisionRadius() const;

  void KillEnemy();
  void KillThroughMenu() { KillEnemy(); }

  CharacterHealth& GetHealth() const { return *health; }
  // From 0 to 1.
  float GetCurrentHealthPercentage() const;
  int GetExperienceAmount() const { return experienceAmount; }
  const std::shared_ptr<RewardsDropSettingsData>& GetRewardsDropSettings() const { return _rewardsDropSettings; }
  const std::vector<Ref<Drawable>>& GetRenderers() const { return renderers; }

  void SetRespawnRequest(Callback<Enemy&> _respawnRequest) { respawnRequest = std::move(_respawnRequest); }
  // Asks whoever spawned it to put it somewhere else.
  void RespawnRequest() { respawnRequest(*this); }

  // For its state machine.
  void EnemyDead();
  void EnemyDeactivated();
  void ChangeStateMachine(GameplayStateMachine& _stateMachine);
  GameplayStateMachine& GetStateMachine() const { return *stateMachine; }

  // In a cinematic it neither thinks, moves nor collides.
  void PrepareForCinematicUse(bool _prepare);
  bool IsUsedInCinematic() const { return isUsedInCinematic; }

  void SetEnemiesLayer();

  // The local events come first, so the enemy may be back in its pool by the time of the global ones.
  Event<Enemy&> OnDeadLocal;
  Event<Enemy&> OnDeactivatedLocal;
  static inline Event<Enemy&> OnDeadGlobal;
  static inline Event<Enemy&> OnDeactivatedGlobal;
  Event<bool> OnPrepareForCinematicUse;

 protected:
  void OnFirstFrame() override { TryInit(); }
  virtual std::unique_ptr<SettingsBase> GetStateMachineSettings() = 0;

  int damage = 0;

 private:
  Ref<GameplayStateMachine> stateMachine;
  Ref<CharacterHealth> health;
  int maxHealth = 0;
  int experienceAmount = 0;
  std::shared_ptr<RewardsDropSettingsData> _rewardsDropSettings;
  Ref<EnemyTakenDamageApplier> takenDamageApplier;
  Ref<EnemyMovement> enemyMovement;
  std::vector<Ref<Drawable>> renderers;

  Callback<Enemy&> respawnRequest;
  DamageTaker damageTaker;
  bool isInitialized = false;
  bool isActive = false;
  bool isUsedInCinematic = false;
  BOOST_DESCRIBE_CLASS(Enemy, (Component), (), (damage),
                       (stateMachine, health, maxHealth, experienceAmount, _rewardsDropSettings, takenDamageApplier,
                        enemyMovement, renderers))
};

// The enemy that runs on a MeleeEnemyStateMachine or one of its kin, with the player as its target.
class MeleeEnemy : public Enemy {
 private:
  std::unique_ptr<SettingsBase> GetStateMachineSettings() override;

  BOOST_DESCRIBE_CLASS(MeleeEnemy, (Enemy), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
