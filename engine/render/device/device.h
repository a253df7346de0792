#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {

// Turns draw lists into pixels, at the size that Viewport gives. Blending is premultiplied.
class Device {
 public:
  virtual ~Device() = default;

  virtual void Draw(const DrawList& _list, const Color& _background) = 0;

  // One of these two follows a Draw.
  virtual void Show() = 0;
  virtual Bitmap ReadPixels() = 0;
};

// A device's own copy of each texture that it has drawn.
template <class Copy>
class TextureCopies {
 public:
  // Call it before each frame, since a new texture may have the address of a dead one.
  void DropOrphans() {
    std::erase_if(entries, [](const auto& _entry) { return _entry.second.texture.expired(); });
  }

  // Default-constructed the first time.
  Copy& Of(Texture& _texture) {
    return entries.try_emplace(&_texture, Entry{_texture.weak_from_this()}).first->second.copy;
  }

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    Copy copy;
  };

  std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace engine
