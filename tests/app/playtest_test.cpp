#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace {

using platform::Folders;
using testing::HasSubstr;

const std::filesystem::path TEST_CONTENT = Folders::Program() / "test-sources/content";

class PlaytestProgram : public testing::Test {
 protected:
  std::vector<std::string> Playing(std::string_view _script) {
    platform::WriteFile(folder / "script.play", _script);
    return {Folders::Program() / "playtest", "--shots", folder.Path(), "--content", TEST_CONTENT, "--scene", "Showcase",
            folder / "script.play"};
  }

  TemporaryFolder folder;
};

TEST_F(PlaytestProgram, AFailedLineIsReportedWithItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"see \"Nothing\" 0.1", "\"Showcase\""},
      {"see \"Show\" 0.1", "\"Show\" is not shown"},
      {"not-see \"Showcase\" 0.1", "is still shown"},
      {"tap \"Close\" 0.1", "is missing, hidden or covered"},
      {"logged \"Nothing\" 0.1", "was not logged"},
      {"key Delete 0.1", "an exception was logged"},
      {"saved coins 5", "the save has no key coins"},
      {"seed-save coins 5", "must come before the game starts"},
      {"wait long", "expected a number"},
      {"jump", "there is no such command"},
      {"restart soon", "expected a time"},
      {"include script.play", "includes itself"},
  };
  for (const auto& [line, message] : cases) {
    ChildProcess playtest(Playing(fmt::format("wait 0  # the first line\n{}\n", line)));
    EXPECT_EQ(playtest.Wait(), 1) << line;
    EXPECT_THAT(playtest.GetErrors(), testing::AllOf(HasSubstr("script.play:2: "), HasSubstr(message)));
  }
}

TEST_F(PlaytestProgram, TheSameScriptGivesTheSameRun) {
  platform::WriteFile(folder / "run.play", "autoplay 120\nshot end.png");
  const auto run = [this] {
    ChildProcess playtest({Folders::Program() / "playtest", "--shots", folder.Path(), folder / "run.play"});
    EXPECT_EQ(playtest.Wait(), 0) << playtest.GetErrors();
    return platform::ReadFile(folder / "end.png");
  };
  EXPECT_TRUE(run() == run());
}

using WholeGame = GameTest;

TEST_F(WholeGame, ACoveredButtonCannotBeTapped) {
  options.contentOverlay = TEST_CONTENT;
  options.scene = "Showcase";
  Launch();
  Tap("Open");
  See("Well done!");
  EXPECT_THROW(Tap("Open", 1), playtest::Failure);
  Tap("Close");
  EXPECT_FALSE(FindObject("Popup").IsActiveInHierarchy());
}

}  // namespace
