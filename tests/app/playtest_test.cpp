/*
 * Runs the playtest program as a child process on short scripts and checks its exit code, what it
 * prints and the files it leaves. The fixture puts scripts, shots and the named data folders into
 * one temporary folder, so no test meets the leftovers of another. To compare two runs, this
 * process decrypts their stores itself, which goes through process-wide state that has to be set
 * anew for each data folder. The last test starts no child: it drives the game in this process
 * through GameTest, with its options set before Launch.
 */
#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "sdk/core/store/saved_data_file.h"
#include "tests/support/child_process.h"
#include "tests/support/game_test.h"

namespace {

using platform::Folders;
using testing::HasSubstr;

const std::filesystem::path TEST_CONTENT = Folders::Program() / "test-sources/content";

class PlaytestProgram : public testing::Test {
 protected:
  // Overwrites script.play on each call, so a child must have ended before the script of the next
  // one is written.
  std::vector<std::string> Playing(std::string_view _script) {
    platform::WriteFile(folder / "script.play", _script);
    return {Folders::Program() / "playtest", "--shots", folder.Path(), "--content", TEST_CONTENT, "--scene", "Showcase",
            folder / "script.play"};
  }

  TemporaryFolder folder;
};

TEST_F(PlaytestProgram, AFailedLineIsReportedWithItsNumber) {
  // The include case depends on the name that Playing gives the script: only as script.play does
  // it include itself.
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

// Both stores of a data folder, pair for pair: the game's save and the SDK's.
std::map<std::string, std::string> StoresOf(const std::filesystem::path& _data) {
  using namespace Prototypes;
  // This outlasts the call, so reading a second folder has to repeat both steps before it
  // decrypts.
  Folders::SetPersistentData(_data);
  // Each folder has a key of its own.
  Encryption::EncryptionComponentsStorage::ForgetComponents();
  // The prefixes keep the stores apart, so a key found in both cannot overwrite itself.
  std::map<std::string, std::string> pairs;
  const std::string save = Encryption::EncryptionManager::Decrypt(platform::ReadFile(_data / "_RuntimeSave.bin"));
  for (const auto& [key, value] : FileManager::ConvertFromBinary(save)) pairs["save: " + key] = value;
  for (const auto& [key, value] : sdk::SavedDataFile(_data, nullptr).Load()) pairs["sdk: " + key] = value;
  return pairs;
}

TEST_F(PlaytestProgram, TheSameScriptGivesTheSameRun) {
  platform::WriteFile(folder / "run.play", "autoplay 120\nshot end.png\nrestart\nwait 5");
  // Neither run is given a seed, so they agree only if the program's own default is fixed. Both
  // write the same end.png, which is therefore read before the next run starts.
  const auto run = [this](const std::string& _name) {
    ChildProcess playtest(
        {Folders::Program() / "playtest", "--shots", folder.Path(), "--data-dir", folder / _name, folder / "run.play"});
    EXPECT_EQ(playtest.Wait(), 0) << playtest.GetErrors();
    return platform::ReadFile(folder / "end.png");
  };
  // Not EXPECT_EQ, which would print the bytes of both images on a failure.
  EXPECT_TRUE(run("first") == run("second"));

  const std::map<std::string, std::string> stores = StoresOf(folder / "first");
  EXPECT_EQ(stores, StoresOf(folder / "second"));
  // Among them the draws of the services, which must come from the seed as well.
  EXPECT_TRUE(stores.contains("sdk: quor_trace_percentage"));
  EXPECT_TRUE(stores.contains("sdk: quor_trace_pseudo_id_long"));
  // One start and one restart in the script make two sessions.
  EXPECT_EQ(stores.at("sdk: session_num"), "2");
}

TEST_F(PlaytestProgram, AConfigurationCachedFromTheStandInsStillReachesThemInALaterLaunch) {
  // Its hosts are gone, so the later launch falls back to the copy that the first one cached.
  platform::WriteFile(folder / "dead.yaml",
                      "sdk: {hosts: {configPrimary: 'http://127.0.0.1:9/', "
                      "configSecondary: 'http://127.0.0.1:9/'}}");
  platform::WriteFile(folder / "run.play", R"(tap "Agree" 10
wait 5
restart
options --settings dead.yaml
logged "Config loaded from: cached" 10
wait 20
)");
  ChildProcess playtest({Folders::Program() / "playtest", "--shots", folder.Path(), folder / "run.play"});
  EXPECT_EQ(playtest.Wait(), 0) << playtest.GetErrors();
  EXPECT_THAT(playtest.GetOutput(), testing::Not(HasSubstr("Error while requesting url")));
}

using WholeGame = GameTest;

TEST_F(WholeGame, ACoveredButtonCannotBeTapped) {
  options.contentOverlay = TEST_CONTENT;
  options.scene = "Showcase";
  Launch();
  Tap("Open");
  See("Well done!");
  // The popup that Open brought up now lies over the button, so the tap must throw instead of
  // reaching it.
  EXPECT_THROW(Tap("Open", 1), playtest::Failure);
  Tap("Close");
  EXPECT_FALSE(FindObject("Popup").IsActiveInHierarchy());
}

}  // namespace
