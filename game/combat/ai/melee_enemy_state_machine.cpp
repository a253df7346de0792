/*
 * Builds the transition table that enemies share, with doNothingState as the hub: chase, attack
 * and special moves return there when their work is done, and the hub picks chase or attack again.
 * Init stores the settings first, since the conditions read them on each tick, then adds the
 * shared graph, starts in the chase and lets subclasses add their moves. Death and excessive
 * distance are transitions from any state, so they can interrupt the others.
 */
#include "game/combat/ai/melee_enemy_state_machine.h"

#include "game/combat/ai/boss_states/charged_movement_state.h"
#include "game/combat/ai/boss_states/jump_attack_state.h"
#include "game/combat/ai/boss_states/rage_start_state.h"
#include "game/combat/ai/boss_states/shoot_states.h"
#include "game/combat/ai/boss_states/spawn_enemy_state.h"
#include "game/combat/ai/boss_states/underground_movement_state.h"
#include "game/combat/ai/states/melee_states.h"
#include "game/combat/ai/states/out_of_play_states.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_movable_base.h"
#include "game/combat/health/character_health.h"

namespace Prototypes::Duvodoved::Gameplay {

void MeleeEnemyStateMachine::Init(const SettingsBase& _settings) {
  const Settings* given = ToTypeConverter::TryConvertToType<Settings>(_settings);
  // Settings of another type leave the machine unstarted, and so does a missing state.
  if (!given) return;
  if (!HasAllStates()) return Logger::LogError("The state machine lacks a state: " + GetName(), GetObject());

  settings = *given;
  chaseState->SetSettings(
      ChaseState::Settings(settings.AttackTarget ? &settings.AttackTarget->GetTransform() : nullptr));
  attackState->SetSettings(AttackState::Settings(settings.AttackTarget, settings.Damage));
  deadState->SetSettings(DeadState::Settings(settings.OnDead));
  AddMeleeGraph();
  AddTooFarTransitions();
  // The special moves are added after the start and still take effect at once. AddMeleeGraph has
  // already given chaseState an entry in the table, so the machine's pointer refers to that list
  // and sees what is appended to it. Without an earlier entry it would point to the empty list
  // until the chase was next entered.
  StartStateMachine(chaseState);
  AddSpecialStates();
}

bool MeleeEnemyStateMachine::HasAllStates() const {
  // The last two states are required only when the chosen behaviour uses them.
  return doNothingState && chaseState && attackState && deadState &&
         (deactivatedState || toFarFromPlayerBehaviour != ToFarFromPlayerBehaviour::Deactivate) &&
         (teleportationState || toFarFromPlayerBehaviour != ToFarFromPlayerBehaviour::Teleport);
}

// An enemy in a new life always leaves Dead or Deactivated first, even if it must go straight back. Were it to stay, it
// would never report, and would take a place in the crowd for ever without being seen.
void MeleeEnemyStateMachine::AddMeleeGraph() {
  // The hub's two conditions both need a living target, so once the target is dead the enemy stays
  // in doNothingState.
  AddTransition(doNothingState, chaseState, [this] { return !chaseState->IsNearTarget() && IsTargetAlive(); });
  AddReturn(*chaseState);
  AddTransition(doNothingState, attackState, [this] { return CanReachTarget(); });
  AddReturn(*attackState);
  AddTransition(deadState, doNothingState, [this] { return settings.Enemy->IsActive(); });
  // The test of the current state matters because transitions from any state are tried first and
  // the first match ends the search. Without it, a dead enemy would match here on each tick, and
  // deadState's own way out would not be reached while its health was still down.
  AddAnyTransition(deadState, [this] { return !IsEnemyAlive() && GetCurrentState() != deadState; });
}

void MeleeEnemyStateMachine::AddTooFarTransitions() {
  if (toFarFromPlayerBehaviour == ToFarFromPlayerBehaviour::Teleport) {
    teleportationState->SetSettings(TeleportationState::Settings(settings.RespawnRequest));
    AddAnyTransition(teleportationState,
                     [this] { return teleportationState->IsEnemyTooFarFromPlayer() && IsEnemyAlive(); });
    AddReturn(*teleportationState);
  } else if (toFarFromPlayerBehaviour == ToFarFromPlayerBehaviour::Deactivate) {
    deactivatedState->SetSettings(DeactivatedState::Settings(settings.OnDeactivated));
    AddAnyTransition(deactivatedState, [this] {
      return deactivatedState->IsEnemyTooFarFromPlayer() && IsEnemyAlive() && GetCurrentState() != deactivatedState;
    });
    AddTransition(deactivatedState, doNothingState, [this] { return settings.Enemy->IsActive(); });
  }
}

// Each move decides by its own CanEnter when it is due.
void MeleeEnemyStateMachine::AddAdditionalState(Ref<State> _state) {
  if (!_state) return Logger::LogError("The state machine lacks a special state: " + GetName(), GetObject());
  State& state = *_state;
  const bool isDash = TryConvertToState<ChargedMovementState>(state);
  const bool isSupported =
      isDash || TryConvertToState<ShootState>(state) || TryConvertToState<SpawnEnemyState>(state) ||
      TryConvertToState<UndergroundMovementState>(state) || TryConvertToState<JumpAttackState>(state) ||
      TryConvertToState<RageStartState>(state) || TryConvertToState<MultiShootState>(state);
  if (!isSupported) {
    return Logger::LogError(fmt::format("Detected an unsupported state in the melee enemy: {} ({})", state.GetName(),
                                        TypeName(typeid(state))),
                            GetObject());
  }

  // The chase's return was added before these, so a chase that has ended goes to the hub before a
  // special move is considered.
  AddTransition(chaseState, state, [] { return true; });
  // Added before the return so that it is tried first. It does not ask whether the dash is over,
  // so a dash that comes within reach turns into an attack at once.
  if (isDash) AddTransition(state, attackState, [this] { return CanReachTarget(); });
  AddReturn(state);
}

void MeleeEnemyStateMachine::AddReturn(State& _state) {
  // The condition outlives this call, so it holds its own Ref instead of the parameter. A state
  // that never reports work, such as SpawnEnemyState, leaves on the next tick.
  AddTransition(_state, doNothingState, [state = Ref(&_state)] { return !state->IsStateWorking(); });
}

// A wanderer is near its own target wherever the player may be, so the player's distance is tested too.
bool MeleeEnemyStateMachine::CanReachTarget() const {
  // IsTargetAlive also rules out a null AttackTarget, so it must stand before the distance test
  // that dereferences it. Both sides of that test are squared, which saves a square root.
  return chaseState->IsNearTarget() && IsTargetAlive() &&
         SqrDistance(settings.AttackTarget->GetTransform().GetPosition(),
                     settings.Enemy->GetTransform().GetPosition()) <=
             GridMovableBase::TARGET_SQUARED_DISTANCE_FROM_TARGET;
}

bool MeleeEnemyStateMachine::IsEnemyAlive() const { return settings.Health->IsAlive(); }

}  // namespace Prototypes::Duvodoved::Gameplay
