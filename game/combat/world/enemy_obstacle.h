/*
 * Joins three roles in one component: an entry on the movement grid, a target for weapons and a
 * source of contact damage. Hits and contacts run apart from each other, each with its own flag,
 * while isStarted holds back grid changes until the first frame.
 */
#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/combat/damage/attackable.h"
#include "game/combat/damage/contact_damage.h"
#include "game/combat/grid/grid_movable.h"

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class TakeDamageState;

// An obstacle that hurts the player who presses against it. Weapons can hit it, with flashes and numbers, but it never
// dies.
class EnemyObstacle : public PausableBase, public IGridMovable, public IAttackable, public ICollisionListener {
 public:
  // Gates contact damage alone: the obstacle can still be hit and stays on the grid.
  void SetAttackAllowed(bool _allowed) { isAttackingAllowed = _allowed; }

  MovableType GetMovableType() const override { return MovableType::None; }
  Transform& GetMovableTransform() const override { return GetTransform(); }
  Component& GetOwnerComponent() override { return *this; }
  void SetDebugModeState(bool /*_enabled*/) override {}

  bool IsAlive() const override { return true; }
  // The qualified call reaches the component's own transform; unqualified, it would call itself.
  Transform& GetTransform() const override { return Component::GetTransform(); }
  void OnHit(Damage _damage) override;
  Vec3 GetColliderPosition() const override { return GetTransform().GetPosition(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  // Treats the first touch like a lasting one, so the attempt to hurt does not wait for the next
  // contact callback.
  void OnCollisionEnter(Collider& _other) override { OnCollisionStay(_other); }
  void OnCollisionStay(Collider& _other) override;

  int damage = 1;
  float attacksInterval = 0.5f;
  Ref<TakeDamageState> takeDamageState;
  Ref<CharacterHealth> health;

  DamageTaker damageTaker;
  ContactDamage contactDamage;
  // True from a hit until OnLateUpdate has left the damage state.
  bool takeDamageWorking = false;
  bool isAttackingAllowed = true;
  bool isStarted = false;
  BOOST_DESCRIBE_CLASS(EnemyObstacle, (PausableBase), (), (), (damage, attacksInterval, takeDamageState, health))
};

}  // namespace Prototypes::Duvodoved::Gameplay
