#pragma once

#include <vector>

#include "game/combat/ai/states/cooldown_state_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// Summons minions on the spot, as many as fit under its cap. It lasts one frame.
class SpawnEnemyState : public CooldownStateBase {
 public:
  bool IsStateWorking() const override { return false; }
  void OnEnter() override;

 private:
  void OnCreate() override;

  void ReleaseMinion(Enemy& _minion);

  std::vector<Ref<Enemy>> enemiesPrefabs;
  int spawnAmount = 0;
  float maxMinions = 0;
  std::vector<Ref<Enemy>> m_minions;
  BOOST_DESCRIBE_CLASS(SpawnEnemyState, (CooldownStateBase), (), (), (enemiesPrefabs, spawnAmount, maxMinions))
};

}  // namespace Prototypes::Duvodoved::Gameplay
