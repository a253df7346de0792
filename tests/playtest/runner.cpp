/*
 * Plays a script as a series of launches, each in a forked child. RunScript first sorts all lines
 * into launches with Plan, then plays these in order and stops at the first that fails. In the
 * child, Play sets the clock and the data folder, runs the commands and quits the game. The parent
 * waits for it and learns through the shared Progress which line was being played and what the
 * game's calendar showed at the end, from which the next launch goes on.
 */
#include "tests/playtest/runner.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <span>
#include <system_error>

#include "engine/core/application.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "tests/playtest/commands.h"
#include "tests/playtest/driver.h"
#include "tests/support/temporary_folder.h"

namespace playtest {
namespace {

using platform::Clock;
using platform::TimeSpan;

// The part of a script between two restarts.
struct Launch {
  app::LaunchOptions options;
  // Added to the calendar at which the launch before it ended; it may be negative.
  TimeSpan timeAway;
  // Points into the script given to RunScript, which must outlive the launches.
  std::vector<const Line*> lines;
};

// In memory that the runner shares with the launches, so that it outlasts even one that crashes.
struct Progress {
  // An address from the child is good in the parent too, since the fork copied the script to the
  // same place.
  const Line* line = nullptr;
  platform::DateTime calendar;
};

// Ends the run at the frame in which an exception is logged.
class StrictDriver : public Driver {
 public:
  using Driver::Driver;

  void OnFrameDone() override {
    const std::vector<std::string> thrown = TakeExceptions();
    if (!thrown.empty()) Fail("an exception was logged: " + thrown.front());
  }
};

void Report(const Line* _line, std::string_view _problem) {
  std::fflush(stdout);
  fmt::print(stderr, "FAILED {}\n{}\n", _line ? _line->Describe() : "between the script's lines", _problem);
}

TimeSpan ReadTimeAway(const std::string& _text) {
  static const std::map<char, double> UNIT_SECONDS{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  // All but the last character is the count, and the last is the unit: "-2d" gives -2 * 86400 =
  // -172800 seconds.
  const std::optional<double> count = platform::ParseDouble(_text.substr(0, _text.size() - 1));
  if (!count || !UNIT_SECONDS.contains(_text.back())) throw ScriptError("expected a time such as +90s, +25h or -2d");
  return TimeSpan::FromSeconds(*count * UNIT_SECONDS.at(_text.back()));
}

// Checks the line, and adds it to the last launch or begins the next.
void Plan(const Line& _line, std::vector<Launch>& _launches) {
  const Command& command = CommandOf(_line);
  Launch& launch = _launches.back();
  if (command.name == "restart") {
    // The next launch keeps the options so far, except the link. It is built before the push_back,
    // which may move the vector's elements and leave `launch` dangling.
    Launch next{launch.options, _line.Has(0) ? ReadTimeAway(_line.Text(0)) : TimeSpan()};
    next.options.link.clear();
    _launches.push_back(std::move(next));
    return;
  }

  // Nothing but Playing commands gets in after the first of them, so the last line tells enough.
  const bool isLaunched = !launch.lines.empty() && CommandOf(*launch.lines.back()).stage == Command::Stage::Playing;
  if (isLaunched && command.stage != Command::Stage::Playing) {
    throw ScriptError("this must come before the game starts: at the top, or just after a restart");
  }
  if (command.name == "options") {
    std::vector<std::string> arguments;
    for (const Line::Argument& argument : _line.arguments) arguments.push_back(argument.text);
    app::ReadCommandLine(arguments, launch.options, _line.file.parent_path());
  } else {
    launch.lines.push_back(&_line);
  }
}

bool Play(const Launch& _launch, const std::filesystem::path& _shotFolder, Progress& _progress) {
  StrictDriver driver(_shotFolder);
  try {
    Clock::SetUtcNow(_progress.calendar + _launch.timeAway);
    platform::Folders::SetPersistentData(_launch.options.dataFolder);
    for (const Line* line : _launch.lines) {
      // Set before the command runs, so that the parent can name the line if the game crashes in
      // it.
      _progress.line = line;
      const Command& command = CommandOf(*line);
      // The game starts only at the first command that needs it, which leaves the earlier ones to
      // prepare the data folder.
      if (command.stage == Command::Stage::Playing && !driver.IsLaunched()) driver.Launch(_launch.options);
      if (engine::Application::IsQuitRequested()) driver.Fail("the game has quit");
      command.run(driver, *line);
      driver.OnFrameDone();
    }
    // Trouble from here on belongs to no line. A launch without any Playing command still starts
    // the game, so that it too is tested.
    _progress.line = nullptr;
    if (!driver.IsLaunched()) driver.Launch(_launch.options);
    driver.Quit();
    driver.OnFrameDone();
    _progress.calendar = Clock::UtcNow();
    return true;
  } catch (const std::exception& error) {
    Report(_progress.line, error.what());
    return false;
  }
}

// The runner itself never starts the engine or a thread, so a copy of it is as good as a new process.
bool PlayInOwnProcess(const Launch& _launch, const std::filesystem::path& _shotFolder, Progress& _progress) {
  // Text still in the buffer would be copied into the child and printed twice.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // Without this the game would play on after the runner was killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Leaves without unwinding the stack, so the TemporaryFolder in RunScript is destroyed in the
    // parent alone, after the last launch.
    std::exit(Play(_launch, _shotFolder, _progress) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) throw std::system_error(errno, std::system_category(), "fork");
  // Play has reported its own failures already; only a death by signal is left for the parent to
  // tell.
  if (WIFSIGNALED(status)) Report(_progress.line, fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
  return status == 0;
}

Progress& ShareProgress() {
  // Ordinary memory would become the child's own copy at the fork, and its writes would never
  // reach the parent.
  void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::system_category(), "mmap");
  Clock::UseVirtualTime();
  return *std::construct_at(static_cast<Progress*>(memory), Progress{.calendar = Clock::UtcNow()});
}

}  // namespace

bool RunScript(const std::vector<Line>& _script, const std::vector<std::string>& _gameArguments,
               const std::filesystem::path& _shotFolder) {
  const TemporaryFolder folder;
  std::vector<Launch> launches{{.options = {.dataFolder = folder / "data", .seed = 1}}};
  // The whole script is checked before anything is played, so a misplaced line near the end fails
  // at once.
  for (const Line& line : _script) {
    try {
      Plan(line, launches);
    } catch (const std::exception& error) {
      Report(&line, error.what());
      return false;
    }
  }

  Progress& progress = ShareProgress();
  for (size_t i = 0; i < launches.size(); ++i) {
    app::ReadCommandLine(_gameArguments, launches[i].options);
    // Otherwise every launch would roll the same numbers.
    *launches[i].options.seed += i;
    if (!PlayInOwnProcess(launches[i], _shotFolder, progress)) return false;
  }
  return true;
}

}  // namespace playtest
