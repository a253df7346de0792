#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

// Keeps its object rigidly at the offset from the target that it has on its first frame.
class CameraMovement : public Component {
 private:
  void OnFirstFrame() override {
    if (m_target) m_offset = GetTransform().GetPosition() - m_target->GetPosition();
  }
  void OnUpdate() override {
    if (m_target) GetTransform().SetPosition(m_target->GetPosition() + m_offset);
  }

  Ref<Transform> m_target;
  Vec3 m_offset;
  BOOST_DESCRIBE_CLASS(CameraMovement, (Component), (), (), (m_target))
};

}  // namespace Prototypes
