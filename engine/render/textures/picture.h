#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/textures/svg_file.h"

namespace engine {

// What a Sprite names: an SVG file, and its rasters at the sizes at which it has been shown. Those sizes are half an
// octave apart, with one exactly at the window's scale. Small rasters share the atlas; a large one has a texture of its
// own, which is released soon after it was last shown.
class Picture {
 public:
  // One for each path, kept as long as the process. A missing file is blamed on `_askedBy`.
  static Picture& Load(const std::string& _path, const ContentNode& _askedBy);

  // After Atlas::BeginFrame.
  static void BeginFrame();

  Picture(std::string _path, SvgFile _svg) : path(std::move(_path)), svg(std::move(_svg)) {}

  const std::string& GetPath() const { return path; }
  const SvgFile& GetSvg() const { return svg; }

  // `_density` is the window pixels to one unit of the picture. A silhouette is white wherever the picture is.
  TextureRegion GetRegion(float _density, bool _isSilhouette);

  // Around its opaque pixels, in fractions of the picture from the bottom left. Empty when there are none.
  const ConvexShape& GetOutline();

 private:
  struct Raster {
    // It serves the densities above the first, up to the second.
    float minDensity;
    float maxDensity;
    bool isSilhouette;
    TextureRegion region;
    std::shared_ptr<Texture> ownTexture;
    double lastShown;
  };

  Raster MakeRaster(float _density, bool _isSilhouette) const;

  std::string path;
  SvgFile svg;
  std::vector<Raster> rasters;
  int generation = 0;
  std::optional<ConvexShape> outline;
};

}  // namespace engine
