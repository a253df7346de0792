// Many launches, on data and hosts that cannot be trusted.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>

#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "standins/hosts/loopback_server.h"
#include "tests/endurance/endurance.h"
#include "tests/support/child_process.h"

namespace Prototypes {
namespace {

namespace fs = std::filesystem;
using Encryption::EncryptionManager;
using platform::Folders;
using platform::ReadFile;
using platform::WriteFile;

constexpr char SAVE_FILE[] = "_RuntimeSave.bin";
// Ends in a line end and holds whole lines, so another line can be put before it.
constexpr char PLAY_A_LITTLE[] = "wait 2\nmonkey 60\nautoplay 3\n";

// Its data folder is that of someone well into the game, who left in the middle of a run.
class WorldEndurance : public testing::Test {
 protected:
  // Every test pays for this launch. The copy named sound is what the tests restore from and
  // compare with, so nothing may write to it afterwards.
  void SetUp() override {
    WriteFile(folder / "veteran.inc", ReadFile(Folders::Program() / "test-sources/playtests/past_tutorials.inc"));
    Play(R"(include veteran.inc
seed-save last_completed_stage_save_key 4
seed-save last_selected_stage_save_key 1
seed-save currency_save_key_Coins 90000
seed-save currency_save_key_Premium 9000
tap "Play" 10
autoplay 200 until "Stage progress saved"
restart
monkey 250
)");
    fs::copy(data, folder / "sound", fs::copy_options::recursive);
  }

  // Removing first also takes away files that the last launch added, and the copy would fail on
  // files that are still there.
  void RestoreData() {
    fs::remove_all(data);
    fs::copy(folder / "sound", data, fs::copy_options::recursive);
  }

  // Each command gets the next number as its seed, so launches differ from one another but repeat
  // from one test run to the next. SetUp uses seed 1, so a test's own begin at 2.
  std::vector<std::string> Command(const std::string& _script, std::vector<std::string> _options = {}) {
    WriteFile(folder / "script.play", _script);
    _options.insert(_options.begin(),
                    {Folders::Program() / "playtest", "--data-dir", data, "--seed", std::to_string(++launches)});
    _options.push_back(folder / "script.play");
    return _options;
  }

  // A crash or a logged exception fails the test. Returns the log.
  std::string Play(const std::string& _script, std::vector<std::string> _options = {}) {
    ChildProcess game(Command(_script, std::move(_options)));
    const int exitCode = game.Wait();
    const std::string log = game.GetOutput() + game.GetErrors();
    EXPECT_EQ(exitCode, 0) << "launch " << launches << "\n" << log;
    return log;
  }

  // The generator starts from a fixed seed, so the same damage comes back on every run. The count
  // must not be 0.
  size_t Pick(size_t _count) { return chance() % _count; }

  // Mostly in ways that still parse, since those get furthest.
  std::string Damage(std::string _text) {
    const std::string_view oddities[] = {
        "-1", "0",  "7", "2147483647", "-2147483648", "99999999999999999999", "1e999", "NaN", "null", "", "\"\"",
        "[]", "{}", "|", ":",          "\xff\xfe",    "9999-12-31T23:59:59"};
    const std::string_view oddity = oddities[Pick(std::size(oddities))];
    // One more than the size, so that the end can be picked and an empty text is allowed.
    const size_t at = Pick(_text.size() + 1);
    const size_t number = _text.find_first_of("0123456789", at);
    // Of eight kinds, one cuts the text off, one inserts and one doubles it. The other five
    // replace the next number whole, or a few characters where no digit follows.
    const size_t kind = Pick(8);
    if (kind == 0) return _text.substr(0, at);
    if (kind == 1) return _text.insert(at, oddity);
    if (kind == 2) return _text + "|" + _text;
    if (number == std::string::npos) return _text.replace(at, Pick(8), oddity);
    // In "1|250|3" with at = 2, the number starts at 2 and ends before 5, so "-1" gives "1|-1|3".
    // For a number that runs to the end of the text, the length is far too large, and replace
    // stops at the end.
    return _text.replace(number, _text.find_first_not_of("0123456789.", number) - number, oddity);
  }

  TemporaryFolder folder;
  const fs::path data = folder / "data";
  std::mt19937 chance{1};
  int launches = 0;
};

TEST_F(WorldEndurance, AKillAtAnyMomentLeavesBothStoresWhole) {
  // Turn about: the bot plays runs, and random taps go shopping.
  constexpr const char* PLAY[] = {"autoplay 1000000\n", "tap \"Shop\" 10\nmonkey 1000000\n"};
  const int kills = Rounds(4);
  for (int round = 0; round < kills; ++round) {
    // The scripts are far too long to finish, so the kill is what ends the game. Each round goes
    // on from the data that the last one left.
    ChildProcess game(Command(PLAY[round % 2]));
    // The kill falls after the start, which takes longer under the sanitizers than the moments that follow it.
    for (int waited = 0; waited < 3000 && game.GetOutput().find("Scene loaded: MainMenu") == std::string::npos;
         ++waited) {
      // 3000 waits of 20 ms make a minute, after which the kill comes even if the menu never
      // showed.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(Pick(1500)));
    game.Signal(SIGKILL);
    // Any other code means that the game ended before the kill, and the checks below would then
    // prove nothing.
    ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.GetOutput() << game.GetErrors();

    SCOPED_TRACE(fmt::format("kill {}", round));
    // The files are read before the next launch, which may write them again.
    EXPECT_TRUE(nlohmann::json::accept(ReadFile(data / "saved_data.json")));
    Folders::SetPersistentData(data);
    Encryption::EncryptionComponentsStorage::ForgetComponents();
    EXPECT_NO_THROW(FileManager::ConvertFromBinary(EncryptionManager::Decrypt(ReadFile(data / SAVE_FILE))));
    // The saved line fails the launch unless the game has this value from its save, so starting
    // afresh with an empty one would not pass.
    const std::string log = Play("saved privacy_settings_collected 1");
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("unreadable")));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Failed To read")));
  }
  RecordProperty("kills", kills);
}

TEST_F(WorldEndurance, AFullDiskLeavesTheOldFilesAsTheyWere) {
  std::vector<std::string> command = Command(PLAY_A_LITTLE);
  // With a file size limit of 0, every write that would grow a file fails. The ignored signal
  // stays ignored across exec; otherwise the first such write would kill the game instead of
  // returning an error. The output goes to /dev/null, which the limit does not affect.
  command.insert(command.begin(), {"sh", "-c", R"(trap '' XFSZ; ulimit -f 0; exec "$@" >/dev/null 2>&1)", "sh"});
  EXPECT_EQ(ChildProcess(command).Wait(), 0);
  for (const char* file : {SAVE_FILE, "Storage.bin", "saved_data.json"}) {
    EXPECT_EQ(ReadFile(data / file), ReadFile(folder / "sound" / file)) << file;
  }
}

TEST_F(WorldEndurance, DamagedRecordsInASoundSaveDoNotStopTheGame) {
  Folders::SetPersistentData(data);
  const platform::StringPairs sound =
      FileManager::ConvertFromBinary(EncryptionManager::Decrypt(ReadFile(data / SAVE_FILE)));
  for (int round = 0; round < Rounds(6); ++round) {
    RestoreData();
    // A fresh copy each round, so that damage does not add up and the trace lists all of it.
    platform::StringPairs records = sound;
    std::string damaged;
    for (auto& [key, value] : records) {
      // Without these the game would spend the launch on its introduction.
      if (key.ends_with("tutorial_completed_save_key") || key == "privacy_settings_collected" || Pick(3) > 0) continue;
      value = Damage(value);
      damaged += fmt::format("{} = {}\n", key, value);
    }
    SCOPED_TRACE(damaged);
    // Encrypted again after the damage, so the save still decrypts and the game gets as far as
    // reading the records.
    WriteFile(data / SAVE_FILE, EncryptionManager::Encrypt(FileManager::ConvertToBinary(records)));
    Play(PLAY_A_LITTLE);
  }
}

TEST_F(WorldEndurance, DamagedFilesAndLinksDoNotStopTheGame) {
  for (int round = 0; round < Rounds(6); ++round) {
    RestoreData();
    for (const fs::path& file : fs::recursive_directory_iterator(folder / "sound")) {
      if (!fs::is_regular_file(file) || Pick(2) > 0) continue;
      // Here the bytes on disk are damaged, encrypted or not, so decryption and parsing themselves
      // meet them. The walk goes over the sound copy, not the folder being written.
      WriteFile(data / fs::relative(file, folder / "sound"), Damage(Damage(ReadFile(file))));
    }
    // The leading f stays out of the damage, so the link is never empty and never taken for an
    // option: "-1" put at the front gives "f-1ernwick:".
    Play(PLAY_A_LITTLE, {"f" + Damage("ernwick://lanternfox/open?a=1&b=%20c")});
  }
}

TEST_F(WorldEndurance, TheGamePlaysWhateverItsHostsAnswer) {
  // The configuration that the launch in SetUp cached, read before any round damages it, serves as
  // the body of the answers.
  const std::string config = ReadFile(data / "app_config.json");
  for (int round = 0; round < Rounds(6); ++round) {
    RestoreData();
    standins::LoopbackServer hosts;
    // Dead, failing, never answering, then answering rubbish.
    standins::HostAnswer answer{.status = round == 1 ? 500 : 200, .body = config, .stalls = round == 2};
    for (size_t left = 1 + Pick(3); left > 0; --left) answer.body = Damage(answer.body);
    hosts.Answer("/", answer);

    // The server runs in round 0 too, but the game is sent to port 1 instead.
    const std::string url = round == 0 ? "http://127.0.0.1:1/" : hosts.Url("/");
    WriteFile(
        folder / "hosts.yaml",
        fmt::format("sdk: {{hosts: {{configPrimary: '{0}', configSecondary: '{0}', events: '{0}', telemetry: '{0}', "
                    "time: '{0}'}}}}",
                    url));
    SCOPED_TRACE(answer.body);
    // Waiting for the menu first shows that no answer, or none at all, keeps the game from
    // starting.
    Play(std::string("logged \"Scene loaded: MainMenu\" 30\n") + PLAY_A_LITTLE, {"--settings", folder / "hosts.yaml"});
  }
}

}  // namespace
}  // namespace Prototypes
