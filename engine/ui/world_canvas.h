#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Draws the images and labels on and below its object in the world, among the sprites and at one sorting order. It
// takes no taps. Turned [90, 0, 0] and scaled by 0.01, its units come out about as large as reference pixels.
class WorldCanvas : public Drawable {
 public:
  Rect GetBounds() const override;

 protected:
  void Draw(DrawList& _list) override;

 private:
  void OnLateUpdate() override;

  BOOST_DESCRIBE_CLASS(WorldCanvas, (Drawable), (), (), ())
};

}  // namespace engine
