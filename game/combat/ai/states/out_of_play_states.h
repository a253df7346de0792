#pragma once

#include <vector>

#include "game/combat/ai/state.h"

namespace Prototypes {
class CustomParticle;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class EnemyMovement;
class Poison;

// Base of the states in which an enemy waits, hidden and switched off, for its next life.
class OutOfPlayState : public State {
 public:
  bool IsStateWorking() const override { return true; }
  void OnEnter() override { SetInPlay(false); }
  void OnExit() override { SetInPlay(true); }

 private:
  void SetInPlay(bool _inPlay);

  std::vector<Ref<Object>> objectsToHide;
  std::vector<Ref<Component>> scriptsToDisable;
  BOOST_DESCRIBE_CLASS(OutOfPlayState, (State), (), (), (objectsToHide, scriptsToDisable))
};

// The enemy vanishes in a puff and reports its death.
class DeadState : public OutOfPlayState {
 public:
  struct Settings : StateSettingsBase {
    explicit Settings(Callback<> _onDead) : OnDead(std::move(_onDead)) {}

    Callback<> OnDead;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  void OnEnter() override;

 private:
  Ref<CustomParticle> onDeathParticles;
  Callback<> onDead;
  BOOST_DESCRIBE_CLASS(DeadState, (OutOfPlayState), (), (), (onDeathParticles))
};

// A death that leaves a puddle of poison behind.
class PoisonDeathState : public DeadState {
 public:
  void OnEnter() override;

 private:
  Ref<Poison> poisonPrefab;
  BOOST_DESCRIBE_CLASS(PoisonDeathState, (DeadState), (), (), (poisonPrefab))
};

// An enemy that has strayed too far leaves the field, without a death and without drops.
class DeactivatedState : public OutOfPlayState {
 public:
  struct Settings : StateSettingsBase {
    explicit Settings(Callback<> _onDeactivated) : OnDeactivated(std::move(_onDeactivated)) {}

    Callback<> OnDeactivated;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  void OnEnter() override;
  bool IsEnemyTooFarFromPlayer() const;

 private:
  Ref<EnemyMovement> enemyMovement;
  Callback<> onDeactivated;
  BOOST_DESCRIBE_CLASS(DeactivatedState, (OutOfPlayState), (), (), (enemyMovement))
};

// An enemy that has strayed too far asks to be put back near the player.
class TeleportationState : public State {
 public:
  struct Settings : StateSettingsBase {
    explicit Settings(Callback<> _respawnRequest) : RespawnRequest(std::move(_respawnRequest)) {}

    Callback<> RespawnRequest;
  };

  void SetSettings(const StateSettingsBase& _settings) override;
  bool IsStateWorking() const override { return false; }
  void OnEnter() override { respawnRequest(); }
  bool IsEnemyTooFarFromPlayer() const;

 private:
  Ref<EnemyMovement> enemyMovement;
  Callback<> respawnRequest;
  BOOST_DESCRIBE_CLASS(TeleportationState, (State), (), (), (enemyMovement))
};

}  // namespace Prototypes::Duvodoved::Gameplay
