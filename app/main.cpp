/*
 * Runs one launch of the game in a desktop window. The arguments become LaunchOptions, from which
 * Play builds the Program and then the window, and runs the desktop's loop between Start and Stop.
 * Exceptions from any of these steps reach main, which prints them and picks the exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "app/program.h"
#include "engine/content/content_files.h"
#include "engine/render/textures/svg_file.h"
#include "engine/runtime/desktop.h"

namespace {

constexpr int EXIT_USAGE = 2;

// The same picture as the icon that the installed game shows in the desktop's menus.
constexpr std::string_view ICON = "art/icon.svg";
constexpr int ICON_PIXELS = 128;

// The window's title comes from the settings, so the program is built first. If the loop throws,
// the window goes first and Program's destructor then does the stopping.
void Play(const app::LaunchOptions& _options, engine::Desktop::Clock::time_point _launched) {
  app::Program program(_options);
  engine::Desktop desktop(program.GetSettings().app.title, _launched);
  if (const auto icon = engine::ContentFiles::Find(ICON)) {
    desktop.SetIcon(engine::SvgFile(*icon).Rasterise({ICON_PIXELS, ICON_PIXELS}));
  }
  program.Start();
  desktop.Run();
  program.Stop();
}

}  // namespace

int main(int _count, char** _arguments) {
  const auto launched = engine::Desktop::Clock::now();
  try {
    app::LaunchOptions options;
    if (app::ReadCommandLine({_arguments + 1, _arguments + _count}, options)) Play(options, launched);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "duvodoved: {}\n", error.what());
    // A command line that can't be understood exits with 2, other failures with EXIT_FAILURE.
    return dynamic_cast<const app::UsageError*>(&error) ? EXIT_USAGE : EXIT_FAILURE;
  }
}
