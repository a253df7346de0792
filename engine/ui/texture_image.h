#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class WritableTexture;

// Shows a texture that code paints, such as a chart, stretched over its rectangle.
class TextureImage : public Graphic {
 public:
  const std::shared_ptr<WritableTexture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<WritableTexture> _texture) { texture = std::move(_texture); }

  void Draw(DrawList& _list, const Color& _tint) const override;

 private:
  std::shared_ptr<WritableTexture> texture;
  BOOST_DESCRIBE_CLASS(TextureImage, (Graphic), (), (), ())
};

}  // namespace engine
