// render-icons SVG FOLDER NAME SIZE...: draws the picture as FOLDER/SIZExSIZE/apps/NAME.png at each size, for the
// desktop's icon theme.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/textures/svg_file.h"

int main(int _count, char** _arguments) {
  // The program's own name counts as one, so five means at least one size.
  if (_count < 5) {
    fmt::print(stderr, "usage: render-icons SVG FOLDER NAME SIZE...\n");
    return 2;
  }
  try {
    const engine::SvgFile picture(_arguments[1]);
    for (int argument = 4; argument < _count; ++argument) {
      // Text that doesn't start with a number throws and ends the run with a failure; the sizes
      // drawn before it stay on disk.
      const int pixels = std::stoi(_arguments[argument]);
      // The one value fills both places: 48 gives FOLDER/48x48/apps.
      const std::filesystem::path folder = std::filesystem::path(_arguments[2]) / fmt::format("{0}x{0}/apps", pixels);
      std::filesystem::create_directories(folder);
      picture.Rasterise({pixels, pixels}).SaveTransparentPng(folder / (std::string(_arguments[3]) + ".png"));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "render-icons: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
