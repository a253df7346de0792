#pragma once

#include <span>
#include <string_view>

namespace playtest {

class Driver;
struct Line;

// One kind of line in a script.
struct Command {
  enum class Stage {
    Playing,       // The first of these launches the game.
    BeforeLaunch,  // It may use the data folder.
    Framing,       // Shapes the launches themselves, so the runner carries it out.
  };

  std::string_view name;
  std::string_view arguments;
  size_t minArguments;
  size_t maxArguments;
  void (*run)(Driver& _driver, const Line& _line);
  Stage stage = Stage::Playing;
};

std::span<const Command> GetCommands();

// Throws ScriptError for an unknown command or a wrong number of arguments.
const Command& CommandOf(const Line& _line);

}  // namespace playtest
