// The game as `cmake --install` lays it out, started from there.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <functional>
#include <thread>

#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* APP_ID = "games.fernwick.duvodoved";

class InstalledGame : public testing::Test {
 protected:
  InstalledGame() {
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), true);
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ChildProcess install({"cmake", "--install", platform::Folders::Program(), "--prefix", prefix});
    EXPECT_EQ(install.Wait(), 0) << install.GetErrors();
  }

  // Runs it until its first frame is shown, then asks it to quit.
  static void ExpectFirstFrame(std::vector<std::string> _arguments) {
    ChildProcess game(std::move(_arguments));
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // A program that fails says why on its error output, and need not be waited for.
    while (game.GetOutput().find("First frame shown") == std::string::npos && game.GetErrors().empty() &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.GetErrors();
    EXPECT_THAT(game.GetOutput(), HasSubstr("First frame shown")) << game.GetErrors();
    EXPECT_THAT(game.GetOutput(), Not(testing::AnyOf(HasSubstr("[Error]"), HasSubstr("[Exception]"))));
  }

  TemporaryFolder folder;
  const fs::path prefix = folder / "prefix";
};

TEST_F(InstalledGame, HasWhatADesktopNeeds) {
  const fs::path entry = prefix / "share/applications" / fmt::format("{}.desktop", APP_ID);
  const fs::path metadata = prefix / "share/metainfo" / fmt::format("{}.metainfo.xml", APP_ID);
  std::vector<fs::path> files{prefix / "bin/duvodoved",
                              prefix / "share/duvodoved/content/settings.yaml",
                              prefix / "share/duvodoved/audio/effects/click.wav",
                              prefix / "share/icons/hicolor/scalable/apps" / fmt::format("{}.svg", APP_ID),
                              entry,
                              metadata};
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    files.push_back(prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/{1}.png", size, APP_ID));
  }
  for (const fs::path& file : files) EXPECT_TRUE(fs::is_regular_file(file)) << file;
  EXPECT_FALSE(fs::exists(prefix / "share/duvodoved/content/audio/effects/click.sox"));

  EXPECT_THAT(platform::ReadFile(entry), HasSubstr(fmt::format("\nExec={}\n", (prefix / "bin/duvodoved").string())));
  for (const std::vector<std::string>& validation :
       {std::vector<std::string>{"desktop-file-validate", entry}, {"appstreamcli", "validate", "--no-net", metadata}}) {
    ChildProcess validator(validation);
    EXPECT_EQ(validator.Wait(), 0) << validator.GetOutput() << validator.GetErrors();
  }
}

TEST_F(InstalledGame, FindsItsContentBesideItselfAndStillTakesAnOverlay) {
  ExpectFirstFrame({prefix / "bin/duvodoved"});

  const fs::path overlay = folder / "overlay";
  platform::WriteFile(overlay / "scenes/Plain.yaml", "children:\n  Canvas:\n    rect: {}\n    Canvas: {}\n");
  ExpectFirstFrame({prefix / "bin/duvodoved", "--content", overlay, "--scene", "Plain"});
}

}  // namespace
