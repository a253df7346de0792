/*
 * Moves the crowd test's player by the keys and its enemies towards that player. Each update an
 * enemy settles its direction, walks along it and then advances its sprites. With collision
 * detection the direction is kept between recalculations, so an enemy keeps walking while it
 * waits.
 */
#include "game/devtools/crowd/actors.h"

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/grid/movement_direction_update_allower.h"

namespace Prototypes::Tests::PerformanceTest {
namespace {

// Stands in for a squared distance of 0, which cannot be divided by.
constexpr float SAME_PLACE_SQR_DISTANCE = 0.1f;

}  // namespace

void Player::OnUpdate() {
  const Vec2 axes = Input::GetKeyAxes();
  if (axes != Vec2(0)) GetTransform().Translate(FromGround(axes) * movementSpeed * Time::Delta());
}

void Enemy::OnFirstFrame() {
  playerTransform = Player::Instance()->GetTransform();
  spriteChangeTimer.WaitFor(spritesChangeInterval);
  quadtreeItem = spriteRenderer->GetComponent<SceneObjectItem>();
}

void Enemy::OnUpdate() {
  const Vec3 position = GetTransform().GetPosition();
  ChooseDirection(position);
  GetTransform().SetPosition(position + lastCalculatedDirection * movementSpeed * Time::Delta());
  Animate();
}

// The enemy's own timer is tested first, so the shared allower is asked only once the wait is
// over. A refusal leaves the timer alone, and the enemy asks again on the next update.
void Enemy::ChooseDirection(const Vec3& _position) {
  using Allower = Duvodoved::Gameplay::MovementDirectionUpdateAllower;
  if (!useCollisionsDetection) {
    lastCalculatedDirection = Normalized(playerTransform->GetPosition() - _position);
  } else if (directionChangeTimer.IsCompleted() && Allower::Instance().UpdateAllowed()) {
    directionChangeTimer.WaitFor(collisionsDetectionInterval);
    lastCalculatedDirection = Normalized(playerTransform->GetPosition() - _position + GetAvoidance(_position));
  }
}

// Nearer neighbours push harder. With radius and force both 2, one at distance 1 adds a push of 2,
// one at 0.5 adds 1 / 0.25 * 2 = 8, and one at 1.5 adds none, since 2.25 is not below 2.
Vec3 Enemy::GetAvoidance(const Vec3& _position) const {
  const Box area{_position + searchBounds.center, searchBounds.extents};
  Vec3 avoidance(0);
  for (const auto& item : QuadtreeManager::Instance()->FindNearbyItems(QuadtreeRootType::EnemiesQuadtree, area)) {
    // The search can return the enemy's own item.
    if (item == quadtreeItem) continue;
    const Vec3 away = _position - item->GetSceneObject().GetTransform().GetPosition();
    const float sqrDistance = SqrLength(away) == 0 ? SAME_PLACE_SQR_DISTANCE : SqrLength(away);
    if (sqrDistance < avoidanceRadius) avoidance += Normalized(away) / sqrDistance * avoidanceForce;
  }
  return avoidance;
}

void Enemy::Animate() {
  // The empty test also guards the modulo below against a zero size.
  if (spritesToAnimate.empty() || !spriteChangeTimer.IsCompleted()) return;
  currentSpriteIndex = (currentSpriteIndex + 1) % spritesToAnimate.size();
  spriteRenderer->SetSprite(spritesToAnimate[currentSpriteIndex]);
  spriteChangeTimer.WaitFor(spritesChangeInterval);
}

}  // namespace Prototypes::Tests::PerformanceTest
