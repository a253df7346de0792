/*
 * Passes each subclass's special moves to AddAdditionalState, where the order of the calls becomes
 * the order in which the chase tries them.
 */
#include "game/combat/ai/special_enemy_state_machines.h"

#include "game/combat/ai/boss_states/charged_movement_state.h"
#include "game/combat/ai/boss_states/shoot_states.h"
#include "game/combat/ai/boss_states/spawn_enemy_state.h"

namespace Prototypes::Duvodoved::Gameplay {

void BouncerEnemyStateMachine::AddSpecialStates() { AddAdditionalState(shootState); }

void FlyMiniboss::AddSpecialStates() { AddAdditionalState(spawnEnemyState); }

void LarvaMiniboss::AddSpecialStates() { AddAdditionalState(chargedMovementState); }

void CyclopBoss::AddSpecialStates() {
  // Reordering these calls changes the boss's priorities: a later move gets its turn when the
  // earlier ones refuse entry.
  AddAdditionalState(chargedMovementState);
  AddAdditionalState(spawnEnemyState);
  AddAdditionalState(shootState);
}

void AdditionalStatesMeleeEnemy::AddSpecialStates() {
  for (const Ref<State>& state : additionalStates) AddAdditionalState(state);
}

}  // namespace Prototypes::Duvodoved::Gameplay
