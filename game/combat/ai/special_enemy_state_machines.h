#pragma once

#include <vector>

#include "game/combat/ai/melee_enemy_state_machine.h"

namespace Prototypes::Duvodoved::Gameplay {

class ChargedMovementState;
class ShootState;
class SpawnEnemyState;

// A melee enemy that also shoots.
class BouncerEnemyStateMachine : public MeleeEnemyStateMachine {
  void AddSpecialStates() override;

  Ref<ShootState> shootState;
  BOOST_DESCRIBE_CLASS(BouncerEnemyStateMachine, (MeleeEnemyStateMachine), (), (), (shootState))
};

// The same graph, for the enemies whose shots are their main threat.
class SpiderMiniboss : public BouncerEnemyStateMachine {
  BOOST_DESCRIBE_CLASS(SpiderMiniboss, (BouncerEnemyStateMachine), (), (), ())
};

// A melee enemy that also summons.
class FlyMiniboss : public MeleeEnemyStateMachine {
  void AddSpecialStates() override;

  Ref<SpawnEnemyState> spawnEnemyState;
  BOOST_DESCRIBE_CLASS(FlyMiniboss, (MeleeEnemyStateMachine), (), (), (spawnEnemyState))
};

// A melee enemy that also dashes.
class LarvaMiniboss : public MeleeEnemyStateMachine {
  void AddSpecialStates() override;

  Ref<ChargedMovementState> chargedMovementState;
  BOOST_DESCRIBE_CLASS(LarvaMiniboss, (MeleeEnemyStateMachine), (), (), (chargedMovementState))
};

// Dashes, summons and shoots, preferring them in that order.
class CyclopBoss : public MeleeEnemyStateMachine {
  void AddSpecialStates() override;

  Ref<ChargedMovementState> chargedMovementState;
  Ref<SpawnEnemyState> spawnEnemyState;
  Ref<ShootState> shootState;
  BOOST_DESCRIBE_CLASS(CyclopBoss, (MeleeEnemyStateMachine), (), (),
                       (chargedMovementState, spawnEnemyState, shootState))
};

// Has whichever special moves it lists, preferring the earlier ones.
class AdditionalStatesMeleeEnemy : public MeleeEnemyStateMachine {
  void AddSpecialStates() override;

  std::vector<Ref<State>> additionalStates;
  BOOST_DESCRIBE_CLASS(AdditionalStatesMeleeEnemy, (MeleeEnemyStateMachine), (), (), (additionalStates))
};

}  // namespace Prototypes::Duvodoved::Gameplay
