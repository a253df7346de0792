// The real program, as a process.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <cstring>
#include <thread>

#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/text/strings.h"
#include "tests/support/child_process.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// The children inherit the environment set here, so it must be in place before any of them starts.
// The folder member is built before the constructor's body runs, and keeps the program's data away
// from a player's own.
class RealProgram : public testing::Test {
 protected:
  RealProgram() {
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
  }

  std::string Write(const std::string& _name, std::string_view _text) {
    platform::WriteFile(folder / _name, _text);
    return folder / _name;
  }

  static std::vector<std::string> Game(std::vector<std::string> _arguments) {
    _arguments.insert(_arguments.begin(), platform::Folders::Program() / "duvodoved");
    return _arguments;
  }

  TemporaryFolder folder;
};

TEST_F(RealProgram, BadInputGivesOneClearLineAndAFailingExit) {
  // A plain file cannot hold a folder, so the data folder asked for below it in the last case
  // cannot be created.
  const std::string file = Write("file", "");
  Write("scenes/Broken.yaml", "children:\n  A:\n    Cameraa: {}\n");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--seed", "many"}, "--seed"},
      {{"--settings", Write("unknown.yaml", "app:\n  titel: x\n")}, "unknown.yaml:2: "},
      {{"--settings", Write("syntax.yaml", "app:\n  title: a: b\n")}, "syntax.yaml:2: "},
      {{"--settings", folder / "missing.yaml"}, "missing.yaml"},
      {{"--content", folder / "nowhere"}, "nowhere: there is no such content folder"},
      {{"--content", folder.Path(), "--scene", "Broken"}, "Broken.yaml:3: 'Cameraa'"},
      {{"--scene", "Nowhere"}, "scenes/Nowhere.yaml"},
      {{"--data-dir", file + "/data"}, "Could not create the folder"},
  };
  for (const auto& [arguments, message] : cases) {
    ChildProcess game(Game(arguments));
    // Accepts only an ordinary failure: neither success nor an end by a signal, which Wait gives
    // as 128 plus its number.
    EXPECT_THAT(game.Wait(), testing::AnyOf(1, 2)) << message;
    // MatchesRegex has to match the whole text, so a second line of errors fails the case too.
    EXPECT_THAT(game.GetErrors(), testing::AllOf(HasSubstr(message), testing::MatchesRegex("duvodoved: [^\n]*\n")));
  }
}

// A screen whose pixels can be read from a file.
class VirtualScreen {
 public:
  static constexpr int WIDTH = 800;
  static constexpr int HEIGHT = 800;

  // Empty until it takes clients.
  std::string GetName() const {
    // Xvfb writes its display number and a line end once it is ready. Without the line end the
    // number may be incomplete; "1" and a line end give ":1".
    const std::string number = server.GetOutput();
    return number.ends_with('\n') ? ":" + platform::Trim(number) : "";
  }

  int CountPixels(std::uint32_t _rgb) const {
    const std::string dump = platform::ReadFile(folder / "Xvfb_screen0");
    int count = 0;
    // The pixels are the last 800 * 800 * 4 = 2560000 bytes of the dump, so counting from its end
    // skips the header, whatever its length. For a shorter dump the subtraction wraps to a huge
    // start, and the count is 0.
    for (size_t at = dump.size() - WIDTH * HEIGHT * 4; at < dump.size(); at += 4) {
      // Compares three of the four bytes, as the last carries no colour. On a little-endian
      // machine 0xff0000 lies in memory as 00 00 ff, the blue, green, red order of the screen.
      count += std::memcmp(&dump[at], &_rgb, 3) == 0;
    }
    return count;
  }

 private:
  // Declared before the server, so that the folder exists when Xvfb starts and is removed only
  // after the server is gone.
  TemporaryFolder folder;
  ChildProcess server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fbdir", folder.Path(), "-screen", "0",
                       fmt::format("{}x{}x24", WIDTH, HEIGHT)}};
};

// Asks at least once, and returns without sleeping if the answer is already yes. Gives up after a
// minute.
bool Eventually(const std::function<bool()>& _isSo) {
  for (const auto deadline = std::chrono::steady_clock::now() + 60s; !_isSo(); std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
  return true;
}

// Splits at every space, so no single argument can contain one.
void Act(const std::string& _actions) {
  ChildProcess tool(platform::Split("xdotool " + _actions, " "));
  EXPECT_EQ(tool.Wait(), 0) << tool.GetErrors();
}

TEST_F(RealProgram, TakesMouseKeysAndResizesAndQuitsOnASignal) {
  constexpr std::uint32_t RED = 0xff0000, GREEN = 0x00ff00, BLUE = 0x0000ff;
  // The colours tell the state from pixels alone: the red cover takes the upper half and removes
  // itself when clicked, the green field lies beneath it, and typed text is blue.
  Write("scenes/Desk.yaml", R"(children:
    Canvas:
      rect: {}
      Canvas: {}
      children:
        Field:
          Image: {color: "#00ff00"}
          TextField: {label: Text}
          children: {Text: {Label: {fontSize: 400, color: "#0000ff"}}}
        Cover: {rect: {anchor: [0, 0.5, 1, 1]}, Image: {color: "#ff0000"}, Button: {deactivate: [Cover]}})");

  const VirtualScreen screen;
  ASSERT_TRUE(Eventually([&] { return !screen.GetName().empty(); }));
  setenv("DISPLAY", screen.GetName().c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  // A graphics driver's own leaks would be blamed on the game.
  setenv("ASAN_OPTIONS", "detect_leaks=0", true);
  ChildProcess game(Game({"--content", folder.Path(), "--scene", "Desk"}));
  ASSERT_TRUE(Eventually([&] { return screen.CountPixels(RED) > 0; })) << game.GetOutput() << game.GetErrors();

  // The search leaves its matches to the commands after it in the same xdotool call, where %1 is
  // the first of them.
  const std::string window = "search --name ^Duvodoved$ ";
  Act(window + "windowfocus %1 windowmove %1 0 0 windowsize %1 600 700");
  // The upper half of a 600 by 700 window is 600 * 350 pixels. The exact count shows that the
  // scene was laid out again for the new size.
  EXPECT_TRUE(Eventually([&] { return screen.CountPixels(RED) == 600 * 350; }));
  // With the window at 0 0, screen and window positions agree, and 330 is just above the cover's
  // lower edge at 350.
  Act("mousemove 580 330 click 1");
  ASSERT_TRUE(Eventually([&] { return screen.CountPixels(RED) == 0 && screen.CountPixels(GREEN) > 0; }));
  // The same spot now belongs to the field, and this click gives it the keyboard before the letter
  // is typed.
  Act("click 1 type W");
  ASSERT_TRUE(Eventually([&] { return screen.CountPixels(BLUE) > 2000; }));
  Act("key BackSpace");
  EXPECT_TRUE(Eventually([&] { return screen.CountPixels(BLUE) == 0; }));

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.GetErrors();
  EXPECT_EQ(std::filesystem::status(folder / "duvodoved").permissions(), std::filesystem::perms::owner_all);
}

}  // namespace
