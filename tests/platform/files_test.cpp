/*
 * Saves files, preferences and queued appends in a temporary folder of each test's own, then reads
 * them back to see what outlasts a failed write, a reload or an exit.
 */
#include "platform/files/files.h"

#include <gmock/gmock.h>

#include "platform/files/folders.h"
#include "platform/preferences/preferences.h"
#include "platform/tasks/workers.h"
#include "tests/support/temporary_folder.h"

namespace platform {
namespace {

TEST(Files, AnAtomicWriteKeepsABackupAndSurvivesFailure) {
  const TemporaryFolder folder;
  const auto file = folder / "saves/game.bin", backup = folder / "saves/game.bak";
  // After three writes the backup holds the second text: what the file held just before the latest
  // write.
  for (const char* bytes : {"one", "two", "three"}) WriteFileAtomically(file, bytes, {.backup = backup});
  EXPECT_EQ(ReadFile(backup), "two");
  EXPECT_EQ(std::filesystem::status(file).permissions(), OWNER_ONLY);

  // Nothing can be created below a regular file, so this backup fails. The count of two, game.bin
  // and game.bak, shows that no partial file stays behind.
  EXPECT_THROW(WriteFileAtomically(file, "four", {.backup = file / "impossible"}), FileError);
  EXPECT_EQ(ReadFile(file), "three");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "saves"), {}), 2);
  EXPECT_THROW(Folders::SetPersistentData(file / "data"), FileError);
}

TEST(Preferences, OnlyFlushedValuesLastAndDamageEmptiesThem) {
  const TemporaryFolder folder;
  Folders::SetPersistentData(folder.Path());
  Preferences::SetString("kept", "a\"b");
  Preferences::Flush();
  Preferences::SetInt("lost", 1);
  // Drops the values in memory, so the lookups below must load what Flush wrote.
  Preferences::Unload();
  EXPECT_EQ(Preferences::GetString("kept"), "a\"b");
  EXPECT_FALSE(Preferences::HasKey("lost"));

  WriteFile(folder / "no_backup/preferences.json", "{\"kept\":");
  Preferences::Unload();
  EXPECT_FALSE(Preferences::HasKey("kept"));
}

TEST(Workers, ALaneRunsInOrderAndIsFinishedAtExit) {
  const TemporaryFolder folder;
  const auto queueAndExit = [&] {
    for (char digit = '0'; digit <= '9'; ++digit) {
      Workers::RunInOrder("lane", [file = folder / "digits", digit] { AppendFile(file, std::string(1, digit)); });
    }
    // Runs in the child process of EXPECT_EXIT, perhaps with appends still queued; the parent
    // reads the file afterwards.
    std::exit(0);
  };
  EXPECT_EXIT(queueAndExit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadFile(folder / "digits"), "0123456789");
}

}  // namespace
}  // namespace platform
