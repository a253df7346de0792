/*
 * Draws one quad in the graphic's colour times the given tint, or nothing while no texture is set.
 */
#include "engine/ui/texture_image.h"

#include "engine/render/draw_list.h"
#include "engine/render/textures/writable_texture.h"

namespace engine {

void TextureImage::Draw(DrawList& _list, const Color& _tint) const {
  if (texture) _list.AddQuad(GetUi().GetRect(), texture->GetRegion(), GetColor() * _tint);
}

}  // namespace engine
