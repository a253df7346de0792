#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/devtools/crowd/quadtree_manager.h"
#include "game/framework/time/timer.h"

namespace engine {
class SpriteRenderer;
}

namespace Prototypes::Tests::PerformanceTest {

// What the crowd chases. The arrow keys move it.
class Player : public Singleton<Player> {
  void OnUpdate() override;

  // Units a second.
  float movementSpeed = 0;
  BOOST_DESCRIBE_CLASS(Player, (Singleton), (), (), (movementSpeed))
};

// One of the crowd: a flip-book that walks at the player. With collision detection it also steers away from the
// neighbours that the quadtree reports, and chooses its direction only now and then.
class Enemy : public Component {
 public:
  Ref<SpriteRenderer> GetSpriteRenderer() const { return spriteRenderer; }

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void ChooseDirection(const Vec3& _position);
  Vec3 GetAvoidance(const Vec3& _position) const;
  void Animate();

  // Units a second.
  float movementSpeed = 0;
  bool useCollisionsDetection = false;
  float collisionsDetectionInterval = 0.5f;
  // Compared with the squared distance.
  float avoidanceRadius = 2;
  float avoidanceForce = 2;
  // From the enemy's position.
  Box searchBounds;
  Ref<SpriteRenderer> spriteRenderer;
  std::vector<Sprite> spritesToAnimate;
  float spritesChangeInterval = 0;

  Ref<Transform> playerTransform;
  Timer directionChangeTimer;
  Timer spriteChangeTimer;
  // Empty when it was spawned without the quadtree.
  Ref<SceneObjectItem> quadtreeItem;
  Vec3 lastCalculatedDirection{0};
  size_t currentSpriteIndex = 0;
  BOOST_DESCRIBE_CLASS(Enemy, (Component), (), (),
                       (movementSpeed, useCollisionsDetection, collisionsDetectionInterval, avoidanceRadius,
                        avoidanceForce, searchBounds, spriteRenderer, spritesToAnimate, spritesChangeInterval))
};

}  // namespace Prototypes::Tests::PerformanceTest
