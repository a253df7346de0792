/*
 * Turns off collisions between the enemy layer and each other layer but two, and within the enemy
 * layer itself, on the component's first frame.
 */
#include "game/run/flow/physics_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"

namespace Prototypes::Duvodoved::Gameplay {

void PhysicsController::SetEnemyLayerCollisions() {
  for (int layer = 0; layer < Layers::COUNT; ++layer) {
    if (layer == Layers::IndexOf("Walls") || layer == Layers::IndexOf("UIIndicator")) continue;
    Physics::IgnoreLayerCollision(Layers::IndexOf("Enemy"), layer);
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
