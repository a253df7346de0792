/*
 * Starts the clip and flips the object whenever the player crosses to its other side. The facing
 * is remembered in currentDirection, so the scale is touched only on a change, and an equal x
 * changes nothing.
 */
#include "game/combat/enemies/enemy_animator.h"

#include "game/combat/battlefield.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnemyAnimator::OnFirstFrame() {
  currentDirection = startDirection;
  playerTransform = Battlefield::GetPlayerTransform();
  PlayAnimation("Move");
}

void EnemyAnimator::OnUpdate() {
  CustomAnimator::OnUpdate();
  if (isPaused || !playerTransform) return;

  Transform& transform = GetTransform();
  const float toPlayer = playerTransform->GetPosition().x - transform.GetPosition().x;
  if (toPlayer > 0 && currentDirection == Direction::Left) {
    currentDirection = Direction::Right;
  } else if (toPlayer < 0 && currentDirection == Direction::Right) {
    currentDirection = Direction::Left;
  } else {
    return;
  }
  // Negating x keeps the object's size: a scale of (2, 2, 1) becomes (-2, 2, 1), and the next turn
  // restores it.
  transform.SetLocalScale(transform.GetLocalScale() * Vec3(-1, 1, 1));
}

}  // namespace Prototypes::Duvodoved::Gameplay
