/*
 * Tests how the saved data reaches the disk and comes back after damage, a kill or a restart.
 * Saves are queued, so a test waits for them before it reads a file. A save passes through a
 * temporary file, and the previous main file stays as the backup; a mirror in the platform's
 * preferences is the last resort. The later tests use SavedDataFile directly, without the queue,
 * and FileWrapper, whose tasks on one path run in order.
 */
#include "sdk/core/store/saved_data.h"

#include <signal.h>

#include <thread>

#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/preferences/preferences.h"
#include "sdk/core/store/file_wrapper.h"
#include "sdk/core/store/saved_data_file.h"
#include "standins/analytics/analytics_stand_in.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using platform::FileExists;
using platform::ReadFile;
using platform::WriteFile;
using testing::ElementsAre;
using testing::HasSubstr;

class SavedDataTest : public SdkTest {
 protected:
  static void SaveAndWait() {
    SavedData::Save();
    SavedData::WaitForPendingSaves();
  }

  // Drops the loaded preferences and initialises again, as a new process would. Init() counts a
  // session and may write, hence the wait before a test touches the files.
  static void Relaunch() {
    platform::Preferences::Unload();
    SavedData::Init();
    SavedData::WaitForPendingSaves();
  }

  int Recoveries(const char* _cause) const {
    return services.analytics->events.Count({"saved_data_recovered", {{"error_cause", _cause}}});
  }

  const std::filesystem::path data = platform::Folders::PersistentData();
  const std::filesystem::path main = data / "saved_data.json";
  const std::filesystem::path temporary = data / "saved_data_temp.json";
  const std::filesystem::path backup = data / "saved_data_backup.json";
};

TEST_F(SavedDataTest, WritesTheFixedLayoutPaddedInSixteenBitUnits) {
  SavedData::Export("empty");
  SavedData::WaitForPendingSaves();
  const std::string empty = "{\n\t\"pairs\":[\n\t]\n}\n";
  // The text is filled up with spaces to 100000, so a small change leaves the size of the file as
  // it was.
  EXPECT_EQ(ReadFile(data / "empty/saved_data.json"), empty + std::string(100000 - empty.size(), ' '));
  EXPECT_TRUE(FileExists(data / "empty/saved_data_temp.json"));

  Relaunch();
  SavedData::SetJSON("a", R"({"é":1})");
  SaveAndWait();
  EXPECT_THAT(
      ReadFile(main),
      testing::StartsWith("{\n\t\"pairs\":[\n\t\t{\n\t\t\t\"k\":\"a\",\n\t\t\t\"v\":\"{\\\"é\\\":1}\"\n\t\t},\n"));
  // The é is one 16-bit unit but two bytes in UTF-8, so a text of 100000 units takes 100001 bytes.
  EXPECT_EQ(ReadFile(main).size(), 100001u);
  EXPECT_TRUE(FileExists(backup));
  EXPECT_FALSE(FileExists(temporary));
}

TEST_F(SavedDataTest, CountsSessionsAndAutosavesASecondAfterAChange) {
  StartSdk();
  const std::string id = SavedData::player_id();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9]{3}[0-9A-Z]{13}"));
  EXPECT_TRUE(SavedData::first_run());
  RunFor(3);
  SavedData::SetInt("late", 1);
  // The change is saved one second after it was made: not yet at 0.9 seconds, but at 1.1.
  RunFor(0.9);
  EXPECT_THAT(ReadFile(main), Not(HasSubstr("late")));
  RunFor(0.2);
  EXPECT_THAT(ReadFile(main), HasSubstr("late"));

  Relaunch();
  EXPECT_FALSE(SavedData::first_run());
  EXPECT_EQ(SavedData::session_num(), 2);
  EXPECT_EQ(SavedData::player_id(), id);
  // 3 + 0.9 + 0.2 = 4.1 seconds were played, and whole seconds are kept.
  EXPECT_EQ(SavedData::total_play_time(), 4);
  EXPECT_EQ(SavedData::first_launch_version_code(), 1002003);
}

TEST_F(SavedDataTest, HostileTextsNeitherBlockASaveNorInjectEntries) {
  // Unescaped, the first text would close its string and add a pair of its own, and the second
  // would swallow the closing quote with its last backslash.
  const std::string texts[] = {R"(x"},{"k":"injected","v":"1)", "back\\slash\\", "line\nbreak\x01",
                               R"({"a":"b\"c\n"})"};
  Relaunch();
  for (const std::string& text : texts) {
    SavedData::SetString(text, text);
    SavedData::SetJSON("json " + text, text);
  }
  // A lone 0xFF is not valid UTF-8. Only the save of the other values is at stake, so what becomes
  // of this one is not checked.
  SavedData::SetString("bytes", "\xFF");
  SaveAndWait();
  // The mirror's write may still be under way, and its folder must not go from under it.
  platform::Preferences::Unload();
  // With the mirror gone, the values read after the relaunch must come from the saved files.
  platform::DeleteFolder(data / "no_backup");
  Relaunch();
  for (const std::string& text : texts) {
    EXPECT_EQ(SavedData::GetString(text), text);
    EXPECT_EQ(SavedData::GetJSON("json " + text), text);
  }
  EXPECT_FALSE(SavedData::HasKey("injected"));
}

TEST_F(SavedDataTest, RecoversFromTheBackupAndThenFromTheMirror) {
  Relaunch();
  // Two saves are needed: the second leaves 2 in the main file and moves 1 to the backup, so the
  // value read later tells which file was used.
  for (const int value : {1, 2}) {
    SavedData::SetInt("value", value);
    SaveAndWait();
  }
  // Cut off in the middle of a pair, as an unfinished write would leave it.
  WriteFile(main, "{\"pairs\":[{\"k\"");
  Relaunch();
  EXPECT_EQ(SavedData::GetInt("value"), 1);

  for (const auto& file : {main, temporary, backup}) WriteFile(file, "garbage");
  Relaunch();
  // All three files are useless now, so the value comes from the mirror. It still holds 2,
  // although the launch before this one fell back to 1.
  EXPECT_EQ(SavedData::GetInt("value"), 2);
  EXPECT_EQ(Recoveries("file_parse_failed"), 1);

  platform::DeleteFile(main);
  Relaunch();
  // The fourth launch in this test; the count went on through every recovery.
  EXPECT_EQ(SavedData::session_num(), 4);
  EXPECT_EQ(Recoveries("file_does_not_exist"), 1);
}

TEST_F(SavedDataTest, ClearingDoesNotRaceQueuedWrites) {
  Relaunch();
  for (int i = 0; i < 10; ++i) SavedData::Save();
  // Called without waiting, while the ten saves may still be queued. None of them may bring the
  // file back afterwards.
  SavedData::Clear();
  Step();
  EXPECT_FALSE(FileExists(main));
  Relaunch();
  EXPECT_TRUE(SavedData::first_run());
}

TEST_F(SavedDataTest, ReportsFiveErrorsAtMostAndKeepsTheOldFile) {
  Relaunch();
  const std::string before = ReadFile(main);
  platform::DeleteFile(temporary);
  // A folder under the temporary file's name makes each save fail at its first step, before the
  // main file is touched.
  platform::CreateFolder(temporary);
  SavedData::SetInt("value", 1);
  for (int i = 0; i < 6; ++i) SaveAndWait();
  Step();
  EXPECT_EQ(ReadFile(main), before);
  const auto reports = hosts.Received("/v3/insert/temp_event");
  ASSERT_EQ(reports.size(), 5u);
  EXPECT_EQ(reports[0].Parameter("param1"), "saved_data_error_v2");
  // The sixth failure is logged like the others, but no longer sent.
  EXPECT_EQ(CountLogged(reports[0].Parameter("event_data")), 6);
}

TEST(SavedDataFileTest, AnInvalidTextReplacesNothing) {
  const TemporaryFolder folder;
  int errors = 0;
  const SavedDataFile file(folder.Path(), [&](const std::string&) { ++errors; });
  const SavedDataFile::Pairs pairs = {{"key", "value"}};
  file.SaveToFileInEditor(SavedDataFile::ToText(pairs), folder / "saved_data.json");
  file.SaveToFileInEditor("{", folder / "saved_data.json");
  file.Write("{");
  EXPECT_EQ(file.Load(), pairs);
  // One error from SaveToFileInEditor() and one from Write(): both check the text before they
  // replace a file.
  EXPECT_EQ(errors, 2);
}

TEST(SavedDataFileTest, AKillAtAnyMomentLeavesAWholeMainFile) {
  const TemporaryFolder folder;
  const SavedDataFile file(folder.Path(), [](const std::string& _error) { ADD_FAILURE() << _error; });
  const SavedDataFile::Pairs pairs = {{"key", std::string(300000, 'v')}};
  const std::string text = SavedDataFile::ToText(pairs);
  // The main file must exist before the first kill, which may strike before the child has finished
  // a single write.
  file.Write(text);
  // Doubles the delay from 100 to 12800 microseconds, eight kills in all, so that they fall at
  // different moments of a write.
  for (int microseconds = 100; microseconds < 20000; microseconds *= 2) {
    const auto writeUntilKilled = [&] {
      // Runs in the child process of EXPECT_EXIT. SIGKILL cannot be caught, so no destructor or
      // flush gets to tidy up.
      std::thread([=] {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        raise(SIGKILL);
      }).detach();
      while (true) file.Write(text);
    };
    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(FileExists(folder / "saved_data.json"));
    // EXPECT_EQ would print both values of 300000 characters when it fails.
    EXPECT_TRUE(file.Load() == pairs);
  }
}

TEST_F(SavedDataTest, FileOperationsOnOnePathRunAndAnswerInOrder) {
  StartSdk();
  const std::string path = data / "notes.txt";
  std::vector<std::string> answers;
  const OnFileSavedCallback saved(
      this, [&](FileTaskCode _code) { answers.push_back(std::to_string(static_cast<int>(_code))); });
  const OnFileReadCallback read(this, [&](FileTaskCode _code, const std::string& _text) {
    // Adds the code through the other callback and then appends the text to that same entry, which
    // gives "1[4,5]!" for a successful read.
    saved(_code);
    answers.back() += _text;
  });

  FileWrapper::WriteFileAsync("", "x", saved);
  FileWrapper::ReadFileAsync(path, read);
  FileWrapper::Serialize(path, std::vector{4, 5}, saved);
  FileWrapper::Deserialize<std::vector<int>>(
      path, {this, [&](const auto& _list) { answers.push_back(std::to_string(_list.value().at(1))); }});
  FileWrapper::AppendFileAsync(path, "!", saved);
  FileWrapper::Deserialize<std::vector<int>>(
      path, {this, [&](const auto& _list) { answers.push_back(_list ? "parsed" : "none"); }});
  FileWrapper::ReadFileAsync(path, read);
  // Only the empty path is refused within the call; the other tasks wait for a frame.
  EXPECT_THAT(answers, ElementsAre("2"));
  Step();
  // The path lies below a file, where nothing can be created, so the answer is 3 and not the 2 of
  // a missing file or an empty path.
  FileWrapper::WriteFileAsync(path + "/impossible", "x", saved);
  Step();
  // In order: empty path, read before the file exists, write, second list item, append, a list
  // spoilt by the "!", read, impossible path.
  EXPECT_THAT(answers, ElementsAre("2", "2", "1", "5", "1", "none", "1[4,5]!", "3"));
}

}  // namespace
}  // namespace sdk
