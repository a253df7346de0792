#pragma once

#include "game/combat/ai/state.h"
#include "game/combat/damage/attackable.h"

namespace Prototypes::Duvodoved::Gameplay {

class GridMovableBase;

// The hub between an enemy's decisions.
class DoNothingState : public State {
 public:
  bool IsStateWorking() const override { return true; }

 private:
  BOOST_DESCRIBE_CLASS(DoNothingState, (State), (), (), ())
};

// Lasts until the enemy is near its target. The movement does the walking, in this state or any other.
class ChaseState : public State {
 public:
  struct Settings : StateSettingsBase {
    explicit Settings(Ref<Transform> _targetTransform) : TargetTransform(_targetTransform) {}

    Ref<Transform> TargetTransform;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  bool IsStateWorking() const override { return !IsNearTarget(); }
  bool IsNearTarget() const;

 private:
  Ref<GridMovableBase> movement;
  BOOST_DESCRIBE_CLASS(ChaseState, (State), (), (), (movement))
};

// Deals one hit on entry, and admits no entry until its interval has passed. The interval runs on through a pause.
class AttackState : public State {
 public:
  struct Settings : StateSettingsBase {
    Settings(Ref<IAttackable> _targetToAttack, int _damage) : TargetToAttack(_targetToAttack), Damage(_damage) {}

    Ref<IAttackable> TargetToAttack;
    int Damage;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  bool CanEnter() const override { return Time::Now() > nextAttackTime; }
  bool IsStateWorking() const override { return false; }
  void OnEnter() override;

 private:
  Damage GetDamage() const;

  // Compared with a draw from 0 to 1: at 0 no hit is critical, at 1 nearly every one is.
  int criticalHitChance = 0;
  float intervalBetweenAttacks = 0;
  Ref<IAttackable> target;
  Duration nextAttackTime;
  int damage = 1;
  BOOST_DESCRIBE_CLASS(AttackState, (State), (), (), (criticalHitChance, intervalBetweenAttacks))
};

}  // namespace Prototypes::Duvodoved::Gameplay
