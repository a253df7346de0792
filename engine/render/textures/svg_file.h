#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

// One SVG file: what its root element says, and its picture at any size. The text is read again for each rasterising
// rather than kept. Failures throw ContentError.
class SvgFile {
 public:
  explicit SvgFile(std::filesystem::path _file);

  const Vec2& GetSize() const { return size; }
  const Slices& GetSlices() const { return slices; }

  // The picture fills the bitmap exactly, whatever the proportions.
  Bitmap Rasterise(glm::ivec2 _pixels) const;

 private:
  std::string ReadText() const;
  // From "<svg" up to but not including the ">" or "/>".
  std::string_view FindRoot(std::string_view _text) const;
  [[noreturn]] void Fail(std::string_view _problem) const;

  std::filesystem::path file;
  Vec2 size;
  Slices slices;
};

}  // namespace engine
