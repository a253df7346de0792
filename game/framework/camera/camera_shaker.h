#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes {

// Jolts the view about its present place. A request during a shake, or in the moment after it, is ignored.
class CameraShaker : public Component {
 public:
  void Shake() { Shake(duration, magnitude); }
  void Shake(float _duration, float _magnitude);
  void ForceStopShake();

 private:
  Routine RunShake(float _duration, float _magnitude);
  void SetOtherComponentsEnabled(bool _enabled);
  void Settle();

  float duration = 0;
  float magnitude = 0;
  // Whatever else moves the camera, and would overwrite the shake.
  std::vector<Ref<Component>> componentsToDisableDuringShake;
  RoutineHandle shake;
  Vec3 m_originalLocalPos;
  BOOST_DESCRIBE_CLASS(CameraShaker, (Component), (), (), (duration, magnitude, componentsToDisableDuringShake))
};

}  // namespace Prototypes
