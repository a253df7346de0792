#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/playtest/script.h"

namespace playtest {

// Plays a script, each launch of the game in a process of its own. `_gameArguments` hold over the script's `options`.
// Unless one of them says otherwise, the seed is 1 and the data folder a temporary one. It prints why it returns false.
bool RunScript(const std::vector<Line>& _script, const std::vector<std::string>& _gameArguments,
               const std::filesystem::path& _shotFolder);

}  // namespace playtest
