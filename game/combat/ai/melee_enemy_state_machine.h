#pragma once

#include "game/combat/ai/gameplay_state_machine.h"
#include "game/combat/damage/attackable.h"

namespace Prototypes::Duvodoved::Gameplay {

class AttackState;
class CharacterHealth;
class ChaseState;
class DeactivatedState;
class DeadState;
class DoNothingState;
class Enemy;
class TeleportationState;

// The graph that every enemy shares: chase the player, hit when near, die, and leave or come back when too far away.
// Subclasses add special moves, which are entered from the chase in the order in which they were added.
class MeleeEnemyStateMachine : public GameplayStateMachine {
 public:
  enum class ToFarFromPlayerBehaviour { None, Deactivate, Teleport };
  BOOST_DESCRIBE_NESTED_ENUM(ToFarFromPlayerBehaviour, None, Deactivate, Teleport)

  struct Settings : SettingsBase {
    Ref<CharacterHealth> Health;
    Ref<Gameplay::Enemy> Enemy;
    int Damage = 0;
    Callback<> OnDead;
    Callback<> OnDeactivated;
    Callback<> RespawnRequest;
    Ref<IAttackable> AttackTarget;
  };

  void Init(const SettingsBase& _settings) override;

 protected:
  // Called once the shared graph is built.
  virtual void AddSpecialStates() {}
  // Links a special move by its kind. One of no known kind is reported and left out.
  void AddAdditionalState(Ref<State> _state);

 private:
  bool HasAllStates() const;
  void AddMeleeGraph();
  void AddTooFarTransitions();
  // Back to the hub once the state's work is done.
  void AddReturn(State& _state);

  bool IsTargetAlive() const { return settings.AttackTarget && settings.AttackTarget->IsAlive(); }
  bool CanReachTarget() const;
  bool IsEnemyAlive() const;

  Ref<DoNothingState> doNothingState;
  Ref<ChaseState> chaseState;
  Ref<AttackState> attackState;
  Ref<DeadState> deadState;
  Ref<DeactivatedState> deactivatedState;
  Ref<TeleportationState> teleportationState;
  ToFarFromPlayerBehaviour toFarFromPlayerBehaviour = ToFarFromPlayerBehaviour::None;
  Settings settings;
  BOOST_DESCRIBE_CLASS(MeleeEnemyStateMachine, (GameplayStateMachine), (), (),
                       (doNothingState, chaseState, attackState, deadState, deactivatedState, teleportationState,
                        toFarFromPlayerBehaviour))
};

}  // namespace Prototypes::Duvodoved::Gameplay
