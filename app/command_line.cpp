/*
 * Binds each option to a field of the caller's LaunchOptions, so that the parse itself writes the
 * results. A field whose option is absent keeps the value it came with, such as the default scene.
 * A request for help ends in false, and a bad argument in UsageError.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace app {

bool ReadCommandLine(const std::vector<std::string>& _arguments, LaunchOptions& _options,
                     const std::filesystem::path& _baseFolder) {
  CLI::App parser("A fox with a lantern frees a ruined kingdom.", "duvodoved");
  const auto addPath = [&](const char* _name, const char* _kind, std::filesystem::path& _path, const char* _help) {
    // An absolute path replaces the base folder and a relative one extends it: with the base /srv,
    // "saves" becomes /srv/saves while /tmp/saves stays as it is.
    const auto set = [&](const std::string& _text) { _path = _baseFolder / _text; };
    parser.add_option_function<std::string>(_name, set, _help)->type_name(_kind);
  };
  addPath("--data-dir", "DIR", _options.dataFolder, "Where progress is kept; by default in the XDG data folder");
  addPath("--settings", "FILE", _options.settingsOverlay, "Settings that replace those of content/settings.yaml");
  addPath("--content", "DIR", _options.contentOverlay, "Files that replace or add to those under content/");
  parser.add_option("--scene", _options.scene, "The scene to start in")->type_name("NAME");
  parser.add_option("--seed", _options.seed, "Makes the game's chance repeatable")->type_name("N");
  parser.add_option("LINK", _options.link, "A link to open in the game")->type_name("");

  try {
    // This overload of parse takes its arguments from the back of the vector, hence the reversed
    // copy.
    parser.parse(std::vector(_arguments.rbegin(), _arguments.rend()));
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is itself a ParseError, so its handler must stand before the general one.
    fmt::print("{}", parser.help());
    return false;
  } catch (const CLI::ParseError& error) {
    throw UsageError(fmt::format("{} (see --help)", error.what()));
  }
  return true;
}

}  // namespace app
