// The game as `cmake --install` lays it out, started from there.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <functional>
#include <map>
#include <thread>

#include "platform/files/files.h"
#include "platform/files/folder_walk.h"
#include "platform/files/folders.h"
#include "platform/text/strings.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* APP_ID = "games.fernwick.duvodoved";

// Installed as the README shows, into ~/.local of a home of its own, where the progress is in its usual place.
class InstalledGame : public testing::Test {
 protected:
  InstalledGame() {
    setenv("HOME", home.c_str(), true);
    unsetenv("XDG_DATA_HOME");
    setenv("SDL_VIDEODRIVER", "dummy", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
  }

  // Returns what install_manifest.txt lists. Every install from the build folder writes that file there, so they take
  // turns, and each puts back the one that was there, which may be a player's.
  std::vector<fs::path> Install() const {
    const fs::path build = platform::Folders::Program();
    const fs::path manifest = folder / "install_manifest.txt";
    ChildProcess install({"flock", build / "install.lock", "sh", "-c", R"(
      cd "$1" && { [ ! -e install_manifest.txt ] || mv install_manifest.txt install_manifest.kept; } || exit
      cmake --install . --prefix "$2"
      status=$?
      mv install_manifest.txt "$3"
      [ ! -e install_manifest.kept ] || mv install_manifest.kept install_manifest.txt
      exit $status)",
                          "sh", build, prefix, manifest});
    EXPECT_EQ(install.Wait(), 0) << install.GetErrors();
    std::vector<fs::path> files;
    for (const std::string& line : platform::Split(platform::TryReadFile(manifest).value_or(""), "\n")) {
      if (!line.empty()) files.emplace_back(line);
    }
    return files;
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
  const fs::path home = folder / "home";
  const fs::path prefix = home / ".local";
  const fs::path progress = home / ".local/share/duvodoved";
};

// Every file under the folder, with what it holds.
std::map<fs::path, std::string> FilesIn(const fs::path& _folder) {
  std::map<fs::path, std::string> files;
  for (const fs::path& entry : platform::WalkFolder(_folder)) {
    if (platform::IsPlainFile(entry)) files[entry] = platform::ReadFile(entry);
  }
  return files;
}

bool IsWithin(const fs::path& _path, const fs::path& _folder) {
  const fs::path relative = _path.lexically_relative(_folder);
  return !relative.empty() && *relative.begin() != "..";
}

TEST_F(InstalledGame, HasWhatADesktopNeeds) {
  Install();
  const fs::path entry = prefix / "share/applications" / fmt::format("{}.desktop", APP_ID);
  const fs::path metadata = prefix / "share/metainfo" / fmt::format("{}.metainfo.xml", APP_ID);
  std::vector<fs::path> files{prefix / "bin/duvodoved",
                              prefix / "share/games/duvodoved/content/settings.yaml",
                              prefix / "share/games/duvodoved/audio/effects/click.wav",
                              prefix / "share/icons/hicolor/scalable/apps" / fmt::format("{}.svg", APP_ID),
                              entry,
                              metadata};
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    files.push_back(prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/{1}.png", size, APP_ID));
  }
  for (const fs::path& file : files) EXPECT_TRUE(fs::is_regular_file(file)) << file;
  EXPECT_FALSE(fs::exists(prefix / "share/games/duvodoved/content/audio/effects/click.sox"));

  EXPECT_THAT(platform::ReadFile(entry), HasSubstr(fmt::format("\nExec={}\n", (prefix / "bin/duvodoved").string())));
  for (const std::vector<std::string>& validation :
       {std::vector<std::string>{"desktop-file-validate", entry}, {"appstreamcli", "validate", "--no-net", metadata}}) {
    ChildProcess validator(validation);
    EXPECT_EQ(validator.Wait(), 0) << validator.GetOutput() << validator.GetErrors();
  }
}

TEST_F(InstalledGame, FindsItsContentBesideItselfAndStillTakesAnOverlay) {
  Install();
  ExpectFirstFrame({prefix / "bin/duvodoved"});

  const fs::path overlay = folder / "overlay";
  platform::WriteFile(overlay / "scenes/Plain.yaml", "children:\n  Canvas:\n    rect: {}\n    Canvas: {}\n");
  ExpectFirstFrame({prefix / "bin/duvodoved", "--content", overlay, "--scene", "Plain"});
}

// The progress is backed up, or the game removed, without touching the other: no installed file lies in the progress
// folder, nor beside it in a folder above it.
TEST_F(InstalledGame, KeepsItsFilesApartFromTheProgress) {
  // A player's progress, where earlier installs also put the game's own files.
  for (const char* name : {"_RuntimeSave.bin", "Storage.bin"}) {
    platform::CopyFile(platform::Folders::Program() / "test-sources/fixtures/save-sample" / name, progress / name);
  }
  const std::map<fs::path, std::string> earlier = FilesIn(progress);
  platform::CopyFile(platform::Folders::PackagedContent() / "settings.yaml", progress / "content/settings.yaml");
  platform::WriteFile(progress / "audio/effects/click.wav", "RIFF");

  const std::vector<fs::path> installed = Install();
  EXPECT_EQ(FilesIn(progress), earlier) << "The install takes away the earlier one's files and leaves the progress";
  ExpectFirstFrame({prefix / "bin/duvodoved"});

  const std::map<fs::path, std::string> written = FilesIn(progress);
  EXPECT_TRUE(written.contains(progress / "_RuntimeSave.bin") && written.contains(progress / "Storage.bin"));
  EXPECT_FALSE(fs::exists(progress / "_RuntimeSave.bin.unreadable"));
  ASSERT_THAT(installed, testing::Contains(prefix / "bin/duvodoved"));
  for (const fs::path& file : installed) {
    EXPECT_FALSE(IsWithin(file, progress)) << file;
    EXPECT_FALSE(IsWithin(progress, file.parent_path())) << file;
  }

  for (const fs::path& file : installed) EXPECT_TRUE(platform::DeleteFile(file)) << file;
  EXPECT_EQ(FilesIn(progress), written);
}

}  // namespace
