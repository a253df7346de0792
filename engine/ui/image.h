#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Auto slices a picture that has slices and stretches any other. Filled shows only a share of the picture.
BOOST_DEFINE_ENUM_CLASS(ImageMode, Auto, Simple, Sliced, Tiled, Filled)

// The side from which a filled image grows. Clockwise sweeps round the middle from the top.
BOOST_DEFINE_ENUM_CLASS(FillFrom, Left, Right, Bottom, Top, Clockwise)

// A picture in a rectangle, or plain colour when it has none. It takes taps unless told otherwise.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  Sprite GetSprite() const { return sprite; }
  void SetSprite(Sprite _sprite) { sprite = _sprite; }
  void SetMode(ImageMode _mode) { mode = _mode; }
  // Gives the rectangle the picture's size and keeps its anchors. Does nothing without a picture.
  void SetNativeSize();

  void Draw(DrawList& _list, const Color& _tint) const override;

 private:
  Rect GetPictureRect() const;
  void DrawFilled(DrawList& _list, const Rect& _rect, const Color& _color) const;

  Sprite sprite;
  ImageMode mode = ImageMode::Auto;
  bool keepAspect = false;  // The picture is then the largest of its own shape that fits the rectangle.
  float pictureScale = 1;   // Of the sliced borders, or of each tile.
  FillFrom fillFrom = FillFrom::Left;
  float fillAmount = 1;
  BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (sprite, mode, keepAspect, pictureScale, fillFrom, fillAmount))
};

}  // namespace engine
