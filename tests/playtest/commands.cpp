/*
 * Turns parsed script lines into calls on the Driver and the other playtest tools. Each command
 * has a small function that reads its arguments by position, and the COMMANDS table ties that
 * function to a name, a help text, argument limits and a stage. CommandOf finds the entry and
 * checks the number of arguments, so the functions can read the required ones without counting
 * them. Mistakes in the script itself are thrown as ScriptError, whereas a game that does not do
 * as expected ends in Driver::Fail.
 */
#include "tests/playtest/commands.h"

#include <limits>

#include "tests/playtest/autoplay.h"
#include "tests/playtest/campaign.h"
#include "tests/playtest/driver.h"
#include "tests/playtest/monkey.h"
#include "tests/playtest/run_report.h"
#include "tests/playtest/save_file.h"
#include "tests/playtest/script.h"

namespace playtest {
namespace {

using enum Command::Stage;

// No argument count can exceed this, so the upper limit in CommandOf never applies.
constexpr size_t ANY = std::numeric_limits<size_t>::max();

// Takes two neighbouring arguments: Drag reads its start from 0 and 1 and its end from 2 and 3,
// which leaves 4 for the time.
engine::Vec2 Position(const Line& _line, size_t _index) { return {_line.Number(_index), _line.Number(_index + 1)}; }
int Integer(const Line& _line, size_t _index) { return engine::RoundToInt(_line.Number(_index)); }
// Fits only commands whose second argument is an optional time in seconds.
double Patience(const Line& _line) { return _line.NumberOr(1, Driver::PATIENCE); }

void Wait(Driver& _driver, const Line& _line) { _driver.RunFor(_line.Number(0)); }

void Tap(Driver& _driver, const Line& _line) {
  if (_line.IsNumber(0)) return _driver.Tap(Position(_line, 0));
  _driver.Tap(_line.Text(0), Patience(_line));
}

void Drag(Driver& _driver, const Line& _line) { _driver.Drag(Position(_line, 0), Position(_line, 2), _line.Number(4)); }

void Key(Driver& _driver, const Line& _line) {
  engine::Key key{};
  // The name must match an enumerator of Key exactly, capitals included.
  if (!boost::describe::enum_from_string(_line.Text(0).c_str(), key)) throw ScriptError("there is no such key");
  // Without a time the key is held for zero seconds, which HoldKey raises to one frame.
  _driver.HoldKey(key, _line.NumberOr(1, 0));
}

void Type(Driver& _driver, const Line& _line) { _driver.Type(_line.Text(0)); }
void See(Driver& _driver, const Line& _line) { _driver.See(_line.Text(0), Patience(_line)); }
void NotSee(Driver& _driver, const Line& _line) { _driver.NotSee(_line.Text(0), Patience(_line)); }
void Logged(Driver& _driver, const Line& _line) { _driver.Logged(_line.Text(0), Patience(_line)); }

void Monkey(Driver& _driver, const Line& _line) {
  RunMonkey(_driver, Integer(_line, 0), engine::Random::Range(0, std::numeric_limits<int>::max()));
}

template <Footwork FOOTWORK>
void PlayByItself(Driver& _driver, const Line& _line) {
  // With a time alone, running out of time is the normal end and not a failure.
  if (_line.arguments.size() == 1) {
    Autoplay(_driver, _line.Number(0), {}, FOOTWORK);
    return;
  }
  // CommandOf lets one to three arguments through, so a line with two is turned away here.
  if (_line.arguments.size() != 3 || _line.Text(1) != "until") throw ScriptError("expected: until \"TEXT\"");

  // Only what is logged from here on counts, so that one script can play several runs.
  const std::string text = _line.Text(2);
  // Captured by reference, this place in the log moves on between checks, so each line is searched
  // once however often isDone is called.
  size_t read = _driver.GetLogged().size();
  const auto isDone = [&] {
    for (; read < _driver.GetLogged().size(); ++read) {
      if (_driver.GetLogged()[read].find(text) != std::string::npos) return true;
    }
    // The screen counts as it is now, so a text that is already showing ends the play at once.
    return _driver.IsShown(text);
  };
  if (!Autoplay(_driver, _line.Number(0), isDone, FOOTWORK))
    _driver.Fail(fmt::format("\"{}\" was neither shown nor logged", text));
}

void Measure(Driver& _driver, const Line& _line) {
  const std::string manner = _line.Has(0) ? _line.Text(0) : "";
  // The manner is checked before the run starts, so a misspelt word does not cost a whole run.
  if (manner != "" && manner != "idle" && manner != "shots") throw ScriptError("expected: idle or shots");
  const Footwork footwork = manner == "idle" ? Footwork::StandStill : Footwork::Steer;
  fmt::print("{}\n", PlayRun(_driver, footwork, manner == "shots").Describe());
}

void Campaign(Driver& _driver, const Line& _line) { PlayCampaign(_driver, Integer(_line, 0)); }
// Needs no driver, as it belongs to the BeforeLaunch stage and works on the save before the game
// runs.
void Seed(Driver&, const Line& _line) { SeedSave(_line.Text(0), _line.Text(1)); }
void Saved(Driver& _driver, const Line& _line) { ExpectSaved(_driver, _line.Text(0), _line.Text(1)); }
void Minimise(Driver& _driver, const Line&) { _driver.Minimise(); }
void Restore(Driver& _driver, const Line&) { _driver.Restore(); }
void Resize(Driver& _driver, const Line& _line) { _driver.Resize(Integer(_line, 0), Integer(_line, 1)); }
void Ui(Driver& _driver, const Line&) { fmt::print("{}\n", _driver.DescribeScreen()); }
void Shot(Driver& _driver, const Line& _line) { _driver.Shot(_line.Text(0)); }
void Shapes(Driver& _driver, const Line& _line) { _driver.ShootShapes(_line.Text(0)); }

// An entry that names no stage gets Playing from the default in Command. Framing entries have a
// null function and must not be run through it; they are listed so that lookup, argument checks
// and help cover them too.
constexpr Command COMMANDS[] = {
    {"options", "GAME_OPTIONS...", 1, ANY, nullptr, Framing},
    {"restart", "[+25h]", 0, 1, nullptr, Framing},
    {"seed-save", "KEY VALUE", 2, 2, Seed, BeforeLaunch},
    {"wait", "SECONDS", 1, 1, Wait},
    {"tap", "\"TARGET\" [SECONDS] | X Y", 1, 2, Tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, Drag},
    {"key", "NAME [SECONDS]", 1, 2, Key},
    {"type", "\"TEXT\"", 1, 1, Type},
    {"see", "\"TEXT\" [SECONDS]", 1, 2, See},
    {"not-see", "\"TEXT\" [SECONDS]", 1, 2, NotSee},
    {"logged", "\"TEXT\" [SECONDS]", 1, 2, Logged},
    {"saved", "KEY VALUE", 2, 2, Saved},
    {"autoplay", "SECONDS [until \"TEXT\"]", 1, 3, PlayByItself<Footwork::Steer>},
    {"idle", "SECONDS [until \"TEXT\"]", 1, 3, PlayByItself<Footwork::StandStill>},
    {"measure", "[idle | shots]", 0, 1, Measure},
    {"campaign", "STAGES_TO_WIN", 1, 1, Campaign},
    {"monkey", "ACTIONS", 1, 1, Monkey},
    {"minimise", "", 0, 0, Minimise},
    {"restore", "", 0, 0, Restore},
    {"resize", "WIDTH HEIGHT", 2, 2, Resize},
    {"ui", "", 0, 0, Ui},
    {"shot", "FILE.png", 1, 1, Shot},
    {"shapes", "NAME", 1, 1, Shapes},
};

}  // namespace

// The table has static storage, so the span and the references from CommandOf stay valid for the
// whole program.
std::span<const Command> GetCommands() { return COMMANDS; }

const Command& CommandOf(const Line& _line) {
  const Command* command = std::ranges::find(COMMANDS, _line.command, &Command::name);
  if (command == std::end(COMMANDS)) throw ScriptError("there is no such command (see --help)");
  // Both limits are inclusive: drag takes exactly 5 arguments, while tap takes 1 or 2. The message
  // repeats the help text from the table.
  if (_line.arguments.size() < command->minArguments || _line.arguments.size() > command->maxArguments) {
    throw ScriptError(fmt::format("expected: {} {}", command->name, command->arguments));
  }
  return *command;
}

}  // namespace playtest
