#pragma once

#include "game/combat/world/direction.h"
#include "game/run/animation/keyed_animators.h"

namespace Prototypes::Duvodoved::Gameplay {

// Plays an enemy's "Move" clip and mirrors its object so that it faces the player.
class EnemyAnimator : public IdentifierBasedAnimator {
 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  // The way that the pictures face.
  Direction startDirection = Direction::Left;
  Direction currentDirection = Direction::Left;
  Ref<Transform> playerTransform;
  BOOST_DESCRIBE_CLASS(EnemyAnimator, (IdentifierBasedAnimator), (), (), (startDirection))
};

}  // namespace Prototypes::Duvodoved::Gameplay
