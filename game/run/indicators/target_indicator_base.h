#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Shows the player the way to a goal. One serves the whole run, and is given each goal in turn.
class TargetIndicatorBase : public Component {
 public:
  virtual void Init() = 0;
  virtual void SetTarget(Ref<Transform> _target) = 0;

 private:
  BOOST_DESCRIBE_CLASS(TargetIndicatorBase, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
