#pragma once

#include <memory>
#include <optional>

#include "game/combat/damage/attackable.h"
#include "game/combat/experience/experience_collector.h"
#include "game/combat/player/avg_heading.h"
#include "game/framework/core/pauser.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class ClosestEnemyDetector;
class GameplayWeaponAbilityBase;
class KingdomStatsApplier;
class PlayerAnimator;
class PlayerDamageTaker;
class PlayerDeathAnimation;
class PlayerEquipmentsController;
class PlayerStatsChangeController;

// The hero of a run. It turns the player's input into movement, takes the enemies' hits, draws in gems, and holds
// together the health, the equipment and the stats that the abilities build on.
class Player : public PausableBase, public IAttackable, public IExperienceCollector {
 public:
  static constexpr float REVIVAL_INVINCIBILITY_TIME = 1;

  Player();
  ~Player() override;

  // Once a run, before anything else.
  void Init();
  static bool IsPlayerCollider(const Collider& _collider);

  Transform& GetTransform() const override { return Component::GetTransform(); }
  Vec3 GetColliderPosition() const override { return GetTransform().GetPosition(); }

  // The velocity of this physics step.
  const Vec3& GetMoveDir() const { return m_translation; }
  // These two keep their last value that was not zero.
  const Vec3& GetLastMoveDir() const { return m_lastMovementDir; }
  float GetLastHorizontalMoveDir() const { return m_lastHorizontalMovementDir; }
  Vec3 GetAvgHeading() const { return m_avgHeading ? m_avgHeading->GetHeading() : Vec3(0); }
  void ResetVelocity();

  bool IsAlive() const override;
  void OnHit(Damage _damage) override;
  int GetMaxHealth() const;
  // From 0 to 100.
  float GetCurrentHealthPercentage() const;
  void AddHealthPercentage(int _percent);
  void HealPlayerFully() { AddHealthPercentage(100); }
  void SetInfiniteHealth();
  void MakeInvincible(float _seconds);
  float GetDeathAnimationTime() const;
  void RevivePlayer();

  float GetPickupDistance() const { return experienceCollectionDistance; }
  float GetExperienceSquaredCollectionDistance() const override { return GetPickupDistance() * GetPickupDistance(); }
  void IncreasePickupRange(float _amount);

  const std::shared_ptr<ClosestEnemyDetector>& GetClosestEnemyDetector() const { return m_closestEnemyDetector; }
  PlayerStatsChangeController& GetStatsChanger() const { return *m_playerStatsChanger; }
  Ref<Transform> GetAbilityWeaponsParent() const { return abilityWeaponsParent; }
  Ref<Transform> GetPassiveAbilitiesParent() const { return passiveAbilitiesParent; }
  // The weapon that the equipment gave.
  Ref<GameplayWeaponAbilityBase> GetPrimaryWeapon() const;
  void DisableAbilities();

  void SetPauseState(bool _paused) override;
  std::string GetPausableDebugIdentifier() const override { return "Player"; }

  // Raised as the death animation starts.
  Event<> OnDead;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void Move(const Vec3& _input);
  void PlayerDead();
  static int GetMaxHp();

  Ref<CharacterHealth> health;
  Ref<PlayerAnimator> playerSpritesAnimator;
  Ref<PlayerDeathAnimation> playerDeathAnimation;
  Ref<PlayerEquipmentsController> equipmentController;
  Ref<KingdomStatsApplier> kingdomStatsApplier;
  float maxMovementSpeed = 0;  // Times the physics step, it is units a second.
  float experienceCollectionDistance = 0;
  Ref<Body> playerRigidbody;
  Ref<Transform> abilitiesParent;
  Ref<Transform> abilityWeaponsParent;
  Ref<Transform> passiveAbilitiesParent;
  Ref<Transform> expCollectionRangeIndicator;  // Optional; its radius is 1 at a scale of 1.

  std::shared_ptr<ClosestEnemyDetector> m_closestEnemyDetector;
  std::unique_ptr<PlayerDamageTaker> m_playerDamageTaker;
  std::unique_ptr<PlayerStatsChangeController> m_playerStatsChanger;
  std::optional<AvgHeading> m_avgHeading;
  Vec3 m_translation{0};
  Vec3 m_lastMovementDir{0};
  float m_lastHorizontalMovementDir = 0;
  bool m_isInitialized = false;
  BOOST_DESCRIBE_CLASS(Player, (PausableBase), (), (),
                       (health, playerSpritesAnimator, playerDeathAnimation, equipmentController, kingdomStatsApplier,
                        maxMovementSpeed, experienceCollectionDistance, playerRigidbody, abilitiesParent,
                        abilityWeaponsParent, passiveAbilitiesParent, expCollectionRangeIndicator))
};

}  // namespace Prototypes::Duvodoved::Gameplay
