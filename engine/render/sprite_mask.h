#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

// While it runs, it hides whatever is VisibleOutsideMask behind the shape of its picture, and shows nothing itself. It
// lies as a SpriteRenderer would. The shape is the convex outline of the picture's opaque pixels.
class SpriteMask : public Component {
 public:
  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite _sprite) { sprite = _sprite; }

  // The shapes of all running masks on the screen, under the list's view.
  static std::vector<ConvexShape> GetHoles(const DrawList& _list);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Sprite sprite;
  BOOST_DESCRIBE_CLASS(SpriteMask, (Component), (), (), (sprite))
};

}  // namespace engine
