/*
 * Exercises saving from typed values down to the bytes on disk: text conversion, delayed writes,
 * encryption, binary records and recovery from lost or damaged files. The fixture loads the
 * storage scene and names the two files involved, the save and its key. Tests change values
 * through SaveManager, let time pass or force a write, and then read the disk with a separate
 * manager, so that memory and file can be told apart. One test kills a real child process while it
 * is writing.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/runtime/main_loop.h"
#include "game/framework/core/game_settings.h"
#include "game/framework/data/json_converter.h"
#include "game/framework/save/editor_save_manager.h"
#include "game/framework/save/encryption.h"
#include "game/framework/save/file_manager.h"
#include "game/framework/save/runtime_save_manager.h"
#include "game/framework/save/save_manager.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

using Encryption::EncryptionManager;
using platform::ReadFile;
using platform::WriteFile;
using testing::ElementsAre;

// The order counts, because the converted pairs are compared byte for byte with the sample. The
// last value holds a non-ASCII letter, quotes and the bar that separates stored array items.
const platform::StringPairs SAMPLE_PAIRS = {{"privacy_settings_collected", "1"},
                                            {"last_completed_stage_save_key", "1"},
                                            {"daily_reward_index", "3"},
                                            {"currency_save_key_Coins", "1250"},
                                            {"note", "naïve \"text\" | with marks"}};

class SaveTest : public EngineTest {
 protected:
  SaveTest() { LoadScene("extends: scenes/intro/storage"); }

  static std::filesystem::path DataFile(const char* _name) { return platform::Folders::PersistentData() / _name; }

  // Written by another program than ours.
  void InstallSample() {
    // Both files are copied because the save can be decrypted only with the key that belongs to
    // it.
    for (const char* name : {"_RuntimeSave.bin", "Storage.bin"}) {
      platform::CopyFile(platform::Folders::Program() / "test-sources/fixtures/save-sample" / name, DataFile(name));
    }
    // The running manager keeps its values in memory and would not notice the new files without
    // this.
    SaveManager::ReloadFromDisk();
  }

  // What the next start would read if the process died now.
  static std::string OnDisk(const char* _key) {
    // A fresh manager shares no memory with the running one, so changes that are still pending do
    // not show here.
    RuntimeSaveManager nextStart;
    nextStart.Init();
    return nextStart.GetString(_key, "(none)");
  }

  const std::filesystem::path saveFile = DataFile("_RuntimeSave.bin");
  const std::filesystem::path keyFile = DataFile("Storage.bin");
};

TEST_F(SaveTest, ReadsAnotherWritersSaveAndWritesTheSameBytes) {
  InstallSample();
  for (const auto& [key, value] : SAMPLE_PAIRS) EXPECT_EQ(SaveManager::GetString(key), value);

  const std::string plain = EncryptionManager::Decrypt(ReadFile(saveFile));
  EXPECT_EQ(FileManager::ConvertFromBinary(plain), SAMPLE_PAIRS);
  // The binary format records a library name, so it has to be set before the conversion for the
  // bytes to match.
  GameSettings::Current().saveLibraryName = "Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  EXPECT_EQ(FileManager::ConvertToBinary(SAMPLE_PAIRS), plain);
}

TEST_F(SaveTest, NoDamageToTheRecordsGetsPastAnError) {
  // Covers an empty key with an empty value, and a text of 20000 bytes, whose length no longer
  // fits the two-byte form of the prefix (at most 16383).
  const platform::StringPairs large = {{"", ""}, {"long", std::string(20000, 'x')}};
  EXPECT_EQ(FileManager::ConvertFromBinary(FileManager::ConvertToBinary(large)), large);
  EXPECT_TRUE(FileManager::ConvertFromBinary(FileManager::ConvertToBinary({})).empty());

  const std::string plain = FileManager::ConvertToBinary(SAMPLE_PAIRS);
  for (size_t i = 0; i < plain.size(); ++i) {
    // Every shorter prefix of the data must be refused, including the empty one.
    EXPECT_THROW(FileManager::ConvertFromBinary(plain.substr(0, i)), platform::NrbfError);
    for (const char byte : {'\x00', '\x7f', '\xff'}) {
      try {
        // A changed byte inside a text can still give valid records, so success is allowed, but
        // with no more than the five original entries. An exception of another type would fail the
        // test.
        EXPECT_LE(FileManager::ConvertFromBinary(std::string(plain).replace(i, 1, 1, byte)).size(), 5u);
      } catch (const platform::NrbfError&) {
      }
    }
  }
}

struct Satchel {
  std::vector<std::string> items;
  float weight = 0;
};
// Describes the members for code that walks them by name; one left out of this list would be
// invisible to such code.
BOOST_DESCRIBE_STRUCT(Satchel, (), (items, weight))

TEST_F(SaveTest, ACopyThroughJsonSharesNothingWithItsOriginal) {
  Satchel original{{"rope", "lamp"}, 2.5f};
  Satchel copy = ObjectsCopier::MakeCopyUsingSerialization(original);
  copy.items.push_back("map");
  EXPECT_THAT(original.items, ElementsAre("rope", "lamp"));
  EXPECT_EQ(copy.weight, 2.5f);
}

TEST_F(SaveTest, ValuesAreStoredAsTextAndUnreadableOnesGiveTheDefault) {
  SaveManager::SetBool("flag", true);
  SaveManager::SetString("two", "2");
  SaveManager::SetString("word", "abc");
  SaveManager::SetStringsArray("list", {"x", "", "y", "x"});
  // Removes just the first x: the items x, "", y, x become "", y, x, stored as "|y|x".
  SaveManager::RemoveStringFromArray("list", "x");
  SaveManager::RemoveStringFromArray("list", "z");
  SaveManager::SetDictionary<std::string, int>("map", {{"a", 1}, {"b", 2}});
  // Here a occurs twice and b has no value. The first a keeps its 1, and the rest is dropped
  // without a logged error.
  SaveManager::SetString("damaged", R"({"keys":["a","a","b"],"values":[1,2]})");

  EXPECT_EQ(SaveManager::GetString("flag"), "1");
  // The text 2 reads as false even though the default is true, while abc cannot be read as a
  // number and gives the default 7.
  EXPECT_FALSE(SaveManager::GetBool("two", true));
  EXPECT_EQ(SaveManager::GetInt("word", 7), 7);
  EXPECT_EQ(SaveManager::GetString("list"), "|y|x");
  EXPECT_THAT(SaveManager::GetStringsArray("missing"), ElementsAre());
  EXPECT_EQ(CountLogged("StringArraySaver: string is not removed z list"), 1);
  EXPECT_EQ(SaveManager::GetString("map"), R"({"keys":["a","b"],"values":[1,2]})");
  EXPECT_THAT((SaveManager::GetDictionary<std::string, int>("damaged")), ElementsAre(testing::Pair("a", 1)));
  EXPECT_THAT((SaveManager::GetDictionary<std::string, int>("word")), ElementsAre());
  EXPECT_EQ(CountLogged("Error during deserialization: "), 1);
  // The generator continues from the stored number 2.
  EXPECT_EQ(IdGenerator("two").GetNextId(), 3);
}

TEST_F(SaveTest, SetsReachTheFileAfterASecondAndAtOnceOnClearingOrLeaving) {
  SaveManager::SetStringsArray("a", {"old"});
  // The write is due one second after the change, so 0.9 is too early and 1.1 is enough.
  RunFor(0.9);
  EXPECT_EQ(OnDisk("a"), "(none)");
  RunFor(0.2);
  EXPECT_EQ(OnDisk("a"), "old");
  EXPECT_EQ(std::filesystem::status(keyFile).permissions(), platform::OWNER_ONLY);

  SaveManager::SetStringsArray("a", {"new"});
  EXPECT_EQ(OnDisk("a"), "old");
  // Going to the background writes at once, without the one-second wait.
  MainLoop::SetInBackground(true);
  EXPECT_EQ(OnDisk("a"), "new");
  SaveManager::ClearKey("a");
  EXPECT_EQ(OnDisk("a"), "(none)");

  SaveManager::SetInt("b", 2);
  MainLoop::Shutdown();
  EXPECT_EQ(OnDisk("b"), "2");
}

TEST_F(SaveTest, FilesLostUnderTheRunningGameAreWrittenAgain) {
  InstallSample();
  platform::DeleteFile(saveFile);
  // A well-formed but different key file: two blocks, each a four-byte length of 16 followed by 16
  // bytes. The explicit size 4 is needed because the literal contains zero bytes.
  WriteFile(keyFile,
            std::string("\x10\0\0\0", 4) + std::string(16, 'k') + std::string("\x10\0\0\0", 4) + std::string(16, 'v'));
  SaveManager::SetInt("a", 1);
  EXPECT_EQ(SaveManager::GetInt("a"), 1);

  RunFor(1.1);
  EXPECT_EQ(OnDisk("a"), "1");
  // This value was not changed after the file was deleted, so it can come back only if the whole
  // set is written from memory.
  EXPECT_EQ(OnDisk("daily_reward_index"), "3");
}

TEST_F(SaveTest, NoSaveIsWrittenWithoutItsKeyAndTheChangeStaysPending) {
  // A folder that is not empty now occupies the path of the key file, so no file can be written
  // there.
  platform::CreateFolder(keyFile / "in the way");
  SaveManager::SetInt("a", 1);
  RunFor(1.1);
  EXPECT_GE(CountLogged("Error generating encryption components: "), 1);
  EXPECT_EQ(ReadFile(saveFile), "");

  platform::DeleteFolder(keyFile);
  // No value is set again; the change that failed to be saved must be retried by itself.
  RunFor(1.1);
  EXPECT_EQ(OnDisk("a"), "1");
}

TEST_F(SaveTest, AnUnreadableSaveIsSetAsideAndTheGameStartsEmpty) {
  // In turn: a save cut to 480 bytes, a save of plain text, four changed bytes just after the
  // first length in the key file, a key file claiming the largest int as its length, and no key
  // file.
  const std::function<void()> damages[] = {
      [&] { WriteFile(saveFile, ReadFile(saveFile).substr(0, 480)); },
      [&] { WriteFile(saveFile, "random bytes"); },
      [&] { WriteFile(keyFile, ReadFile(keyFile).replace(4, 4, "four")); },
      [&] { WriteFile(keyFile, "\xff\xff\xff\x7f"); },
      [&] { platform::DeleteFile(keyFile); },
  };
  int count = 0;
  for (const auto& damage : damages) {
    // Starts from a good pair of files again, so the rounds do not build on each other's damage.
    InstallSample();
    damage();
    const std::string damaged = ReadFile(saveFile);
    SaveManager::ReloadFromDisk();
    EXPECT_FALSE(SaveManager::HasKey("note"));
    SaveManager::SetInt("a", ++count);
    RunFor(1.1);

    EXPECT_EQ(OnDisk("a"), std::to_string(count));
    EXPECT_EQ(CountLogged("The unreadable save was set aside"), count);
    // The first copy has no number and later ones end in -2, -3 and so on, so an earlier copy is
    // not overwritten.
    EXPECT_EQ(ReadFile(saveFile.string() + ".unreadable" + (count > 1 ? fmt::format("-{}", count) : "")), damaged);
  }
  EXPECT_EQ(ReadFile(keyFile.string() + ".unreadable"), "\xff\xff\xff\x7f");
}

TEST_F(SaveTest, AKillDuringAWriteLeavesAWholeSave) {
  InstallSample();
  for (int round = 0; round < 25; ++round) {
    const pid_t writer = fork();
    // In the child fork returns 0, so this loop runs until the process is killed; the parent skips
    // it.
    for (int i = 0; writer == 0; ++i) {
      SaveManager::SetString("bulk", std::string(100'000, static_cast<char>('a' + i % 26)));
      SaveManager::WritePendingChanges();
    }
    // The delay grows from 2 to about 10.9 milliseconds over the rounds, so the kill falls at
    // different moments of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + 370 * round));
    kill(writer, SIGKILL);
    // Waits until the child is really gone, so nothing can write while the disk is read.
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(OnDisk("daily_reward_index"), "3");
  }
}

TEST_F(SaveTest, TheReadableFormsRoundTrip) {
  RuntimeSaveManager json(false);
  EditorSaveManager editor;
  for (ISaver* saver : std::initializer_list<ISaver*>{&json, &editor}) {
    saver->Init();
    saver->SetString("a", "one\ntwo");
    saver->SetString("b", "");
    // Writes the values out, so that the second Init has to read them from the file.
    saver->PrepareForDestruction();
    saver->Init();
    EXPECT_EQ(saver->GetString("a", "?"), "one\ntwo");
    // The default differs from the stored empty text, which tells an empty value from a missing
    // key.
    EXPECT_EQ(saver->GetString("b", "?"), "");
  }
  EXPECT_EQ(ReadFile(json.GetPathToSaveFile()), R"({"List":[{"Key":"a","Data":"one\ntwo"},{"Key":"b","Data":""}]})");

  // A record with a key but no data is dropped and logged once.
  WriteFile(editor.GetPathToSaveFile(), "----------------------\nKEY:  a\n");
  editor.Init();
  EXPECT_FALSE(editor.HasKey("a"));
  EXPECT_EQ(CountLogged("EditorSaveManager: Syntax error, data not found"), 1);
}

}  // namespace
}  // namespace Prototypes
