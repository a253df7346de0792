/*
 * Turns a path or a content field into a handle on a Picture that is kept for the whole process,
 * and answers for path, size and borders through it.
 */
#include "engine/render/sprite.h"

#include "engine/content/content_node.h"
#include "engine/render/textures/picture.h"

namespace engine {

Sprite Sprite::Load(const std::string& _path) { return Sprite(Picture::Load(_path, {})); }

Sprite Sprite::FromContent(const ContentNode& _node) {
  return _node.AsText().empty() ? Sprite() : Sprite(Picture::Load(_node.AsText(), _node));
}

std::string Sprite::GetPath() const { return picture ? picture->GetPath() : ""; }

std::string Sprite::GetName() const {
  const std::string path = GetPath();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
  return path.substr(path.rfind('/') + 1);
}

Vec2 Sprite::GetNativeSize() const { return picture ? picture->GetSvg().GetSize() : Vec2(0); }

Slices Sprite::GetSlices() const { return picture ? picture->GetSvg().GetSlices() : Slices(); }

}  // namespace engine
