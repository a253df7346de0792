/*
 * Turns the command line into one call of RunScript and the result into an exit status. The last
 * argument is taken as the script, a `--shots DIR` pair is cut out, and what remains goes on to
 * the game. An exception from reading or playing the script ends as a message on stderr.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "tests/playtest/commands.h"
#include "tests/playtest/runner.h"

namespace {

void PrintHelp() {
  fmt::print(
      "Usage: playtest [--shots DIR] [the game's options] SCRIPT\n\n"
      "Plays the game without a display. SCRIPT is a file, or - for standard input, with one command to a line:\n\n"
      "  include FILE\n");
  for (const playtest::Command& command : playtest::GetCommands()) {
    fmt::print("  {} {}\n", command.name, command.arguments);
  }
}

}  // namespace

int main(int _count, char** _arguments) {
  std::vector<std::string> arguments(_arguments + 1, _arguments + _count);
  if (arguments.empty() || std::ranges::count(arguments, "--help") > 0) {
    PrintHelp();
    return arguments.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
  }

  const std::string script = arguments.back();
  arguments.pop_back();
  std::filesystem::path shotFolder;
  // At least two elements must be left, the option and its folder; a lone `--shots` stays among
  // the game's arguments.
  if (const auto option = std::ranges::find(arguments, "--shots"); arguments.end() - option >= 2) {
    shotFolder = option[1];
    arguments.erase(option, option + 2);
  }

  try {
    return playtest::RunScript(playtest::ReadScript(script), arguments, shotFolder) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
