#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// What one launch of the game was asked for. An empty path means the usual.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsOverlay;
  std::filesystem::path contentOverlay;
  std::string scene = "DuvodovedIntro";
  std::optional<std::uint64_t> seed;
  std::string link;
};

// A command line that makes no sense.
class UsageError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Lays the arguments over `_options`; a relative path among them starts at `_baseFolder`. Returns false after printing
// the help that they asked for. Throws UsageError.
bool ReadCommandLine(const std::vector<std::string>& _arguments, LaunchOptions& _options,
                     const std::filesystem::path& _baseFolder = {});

}  // namespace app
