#pragma once

#include "game/framework/foundation.h"

namespace engine {
class DrawList;
}

namespace Prototypes {

// Thin outlines of shapes in the world, as seen from above. The list must have the camera's view.
struct Gizmos {
  static void DrawWireSphere(DrawList& _list, const Vec3& _center, float _radius, const Color& _color);
  static void DrawWireBox(DrawList& _list, const Vec3& _center, const Vec3& _size, const Color& _color);
};

// Marks its object's pivot for a tool that asks. The game itself never draws it.
class PivotMarker : public Component {
 public:
  void DrawGizmo(DrawList& _list) const;

  BOOST_DESCRIBE_CLASS(PivotMarker, (Component), (), (), ())
};

}  // namespace Prototypes
