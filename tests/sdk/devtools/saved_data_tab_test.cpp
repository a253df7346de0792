/*
 * Drives the console's Saved Data tab by taps and typed text, and checks the rows, messages and
 * saved values that follow. The fixture writes the address of its own snapshot service into the
 * settings, and SetUp then opens the console at the tab. Local snapshots can be made at once,
 * while the online tests tap Online and log in first. Row names are read from the row components,
 * so order and content can be compared exactly.
 */
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "game/framework/save/save_manager.h"
#include "sdk/devtools/pages/saved_data/content_saved_data.h"
#include "sdk/devtools/pages/saved_data/saved_data_snapshot_entry.h"
#include "tests/playtest/save_file.h"
#include "tests/support/console_test.h"
#include "tests/support/snapshot_service.h"

namespace sdk {
namespace {

using Prototypes::SaveManager;
using testing::ElementsAre;
using testing::IsEmpty;

struct SavedDataTabTest : ConsoleTest {
  // Members are constructed before this body runs, so the service already has an address although
  // it is declared last.
  SavedDataTabTest() { WriteSettings(CONSOLE_SETTINGS + "    snapshotService: " + service.server.Url() + "\n"); }

  void SetUp() override {
    OpenConsole();
    ShowTab("Saved Data");
  }

  void Fill(std::string_view _field, const std::string& _text) {
    Tap(_field);
    Type(_text);
  }

  void LogIn(const char* _password = SnapshotService::PASSWORD) {
    Fill("Username", SnapshotService::USERNAME);
    Fill("Password", _password);
    // The typed password must not be readable on the screen.
    EXPECT_FALSE(IsShown(_password));
    Tap("Log in");
  }

  void Create(const std::string& _name) {
    Tap("New snapshot");
    Fill("SnapshotName", _name);
    Tap("Create");
  }

  std::vector<std::string> Rows() {
    Step();
    std::vector<std::string> names;
    for (const auto& row : FindObject("Tab-Saved Data").GetComponentsInChildren<SavedDataSnapshotEntry>()) {
      names.push_back(row->GetSnapshot()->name);
    }
    return names;
  }

  SnapshotService service;
};

TEST_F(SavedDataTabTest, TakesOnlyNamesThatAFolderCanHave) {
  // " .. " is refused although it has spaces around it, so the name is judged after trimming, just
  // as "  padded " is stored as "padded" below.
  for (const char* name : {"", "  ", " .. ", "a/b", "a\\b"}) {
    Tap("New snapshot");
    Fill("SnapshotName", name);
    EXPECT_FALSE(FindObject("NamePrompt")
                     .GetTransform()
                     .FindChild("Sheet/Answers/Confirm")
                     ->GetComponent<engine::Button>()
                     ->IsInteractable())
        << name;
    Tap("Cancel");
  }
  Create("  padded ");
  EXPECT_THAT(Rows(), ElementsAre("padded"));
}

TEST_F(SavedDataTabTest, ShowsOnlineSnapshotsAfterALoginNewestFirstOrAsChosen) {
  for (const char* name : {"Cedar", "ash", "birch"}) service.Store(name, "");
  Tap("Online");
  Tap("Log in");
  See("Username/password cannot be empty.");
  LogIn("wrong");
  See("Authentication failed.");
  Shot("login.png");
  EXPECT_THAT(Rows(), IsEmpty());

  LogIn();
  See("Authenticated successfully.");
  // The form must go even if its page is hidden meanwhile.
  Tap("Local");
  Tap("Online");
  NotSee("Log in", 0.6);
  RunFor(0.1);
  // Newest first is the reverse of the order in which the three were stored.
  EXPECT_THAT(Rows(), ElementsAre("birch", "ash", "Cedar"));
  See("2025-05-01 08:30:00 Cedar");

  Tap("SortBy");
  Tap("Name");
  // Choosing Name keeps the descending order, and case is ignored: compared by bytes, "Cedar"
  // would come last here, giving the same list as before.
  EXPECT_THAT(Rows(), ElementsAre("Cedar", "birch", "ash"));
  Tap("SortOrder");
  Shot("online.png");
  Tap("ASC");
  EXPECT_THAT(Rows(), ElementsAre("ash", "birch", "Cedar"));

  service.server.AnswerOnce("/saved_data_manager/get", {.status = 500});
  Tap("Refresh");
  See("Failed communicating with server.");
}

TEST_F(SavedDataTabTest, AnOnlineSnapshotOutlivesAResetAndItsNewKey) {
  SaveManager::SetString("den", "cosy");
  Tap("Online");
  LogIn();
  NotSee("Log in");
  Create("cosy");
  See("Successfully uploaded game snapshot to server.");
  See("Load", 1.1);

  Tap("Reset saved data");
  EXPECT_FALSE(SaveManager::HasKey("den"));
  SaveManager::SetString("den", "bare");
  playtest::ExpectSaved(*this, "den", "bare");

  Tap("Load");
  See("Loaded 'cosy' snapshot");
  // Writing after the restore shows that the save still works: the new key and the restored value
  // must both reach the file.
  SaveManager::SetString("since", "1");
  playtest::ExpectSaved(*this, "since", "1");
  playtest::ExpectSaved(*this, "den", "cosy");
}

TEST_F(SavedDataTabTest, ADeletionOutlivesTheRowThatAskedForIt) {
  Create("old");
  Tap("Delete");
  Tap("Cancel");
  EXPECT_THAT(Rows(), ElementsAre("old"));

  Tap("Delete");
  See("Delete 'old' snapshot?");
  // Rebuilds the rows while the prompt is open, so the confirmation must not depend on the row
  // that opened it.
  Find<ContentSavedData>("LocalPage").CreateSnapshotEntries();
  Tap("Confirm");
  See("Deleted 'old' snapshot");
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST_F(SavedDataTabTest, ARowPressedWhileTheListIsRefilledAfterAnUploadStillActs) {
  using engine::PointerInput;
  Tap("Online");
  LogIn();
  NotSee("Log in");
  Create("ash");
  See("Load", 1.1);

  // The newer snapshot comes first when the list arrives, and pushes the pressed row down.
  Create("birch");
  // Taken while "ash" is the only row, because the point would belong to another row once "birch"
  // is listed.
  const engine::Vec2 load = FindTapPoint("Load").value();
  engine::Input::Push(PointerInput{PointerInput::Action::Down, load});
  ASSERT_TRUE(RunUntil([&] { return Rows() == std::vector<std::string>{"birch", "ash"}; }, 2));
  // The release goes to the old point although the pressed row has moved down, and must still load
  // "ash".
  engine::Input::Push(PointerInput{PointerInput::Action::Up, load});
  See("Loaded 'ash' snapshot");
}

}  // namespace
}  // namespace sdk
