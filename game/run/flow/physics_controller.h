#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Lets enemies pass through everything, each other included, except walls and the goal indicator.
class PhysicsController : public Component {
 private:
  void OnFirstFrame() override { SetEnemyLayerCollisions(); }
  static void SetEnemyLayerCollisions();

  BOOST_DESCRIBE_CLASS(PhysicsController, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
