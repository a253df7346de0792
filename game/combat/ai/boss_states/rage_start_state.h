#pragma once

#include <vector>

#include "game/combat/ai/state.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class Enemy;
class GameplayStateMachine;

// Once its health is low, recolours a boss and hands it to a second machine for the rest of its life. That is never
// undone, so it does not suit a pooled enemy.
class RageStartState : public State {
 public:
  bool CanEnter() const override;
  bool IsStateWorking() const override { return true; }
  void OnEnter() override;

 private:
  // From 0 to 1.
  float rageStartHpPercent = 0;
  Ref<GameplayStateMachine> rageStateMachine;
  Ref<CharacterHealth> characterHealth;
  Ref<Enemy> enemy;
  std::vector<Ref<SpriteRenderer>> characterGraphics;
  Color colorToAssignToGraphics;
  BOOST_DESCRIBE_CLASS(RageStartState, (State), (), (),
                       (rageStartHpPercent, rageStateMachine, characterHealth, enemy, characterGraphics,
                        colorToAssignToGraphics))
};

}  // namespace Prototypes::Duvodoved::Gameplay
