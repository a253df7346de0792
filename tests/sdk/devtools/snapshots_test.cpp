#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/text/strings.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/devtools/snapshots/game_snapshot_controller.h"
#include "sdk/devtools/snapshots/service_responses.h"
#include "tests/support/engine_test.h"
#include "tests/support/folder_contents.h"
#include "tests/support/snapshot_service.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using Controller = GameSnapshotController;
using Lines = std::vector<std::string>;
using standins::HostAnswer;
using enum SnapshotStorageType;
using testing::ElementsAre;
using testing::IsEmpty;

// Collects the controller's events in one list, so that a test can check their order across
// different events. Messages are kept word for word, while the other events become fixed texts
// such as "no login".
struct SnapshotsTest : EngineTest {
  SnapshotsTest() {
    platform::Folders::SetPersistentData(data);
    Controller::MessageEvent.Add(this, [this](const Controller::Message& _line) { heard.push_back(_line.text); });
    Controller::NotAuthenticatedActionEvent.Add(this, [this] { heard.push_back("no login"); });
    Controller::FailedCommunicatingWithServerEvent.Add(this, [this] { heard.push_back("no answer"); });
    Controller::OnSnapshotDeletedEvent.Add(this, [this](const GameSnapshot& _snapshot) {
      heard.push_back(_snapshot.storage_type == Local ? "deleted local" : "deleted online");
    });
  }

  // Since the last call.
  Lines Heard() {
    // Answers and events may take some steps to arrive. The exchange then empties the list, so the
    // next call starts afresh.
    Step(3);
    return std::exchange(heard, {});
  }

  // The declaration order matters: data is built from home, and snapshots from data.
  TemporaryFolder home;
  // Below a folder whose name would exclude everything, if it counted.
  const fs::path data = home / ".cache/game";
  const fs::path snapshots = data / "game_snapshots";
  Lines heard;
};

TEST_F(SnapshotsTest, ARestoreBringsBackTheSavedFilesAndLeavesExcludedOnesAlone) {
  // Only these two files belong in a snapshot. The configuration, web cache and no_backup files
  // written next are excluded, and the link must not be followed to the diary.
  const FolderContents saved{{"save.bin", "one"}, {"logs/today/a.txt", "log"}};
  WriteFolder(data, saved);
  WriteFolder(data, {{"app_config.json", "old"}, {"webcache/page", "old"}, {"no_backup/id", "old"}});
  WriteFolder(home / "elsewhere", {{"diary", "private"}});
  fs::create_directory_symlink(home / "elsewhere", data / "link");
  Controller::CreateSnapshot("first", Local);
  EXPECT_EQ(ReadFolder(snapshots / "first"), saved);
  // ReadFolder does not report empty folders, so an empty webcache folder in the copy would go
  // unnoticed without this check.
  EXPECT_FALSE(fs::exists(snapshots / "first/webcache"));

  // Covers three fates in one restore: save.bin goes back to "one", later.bin disappears because
  // the snapshot lacks it, and the excluded app_config.json keeps its newer content.
  WriteFolder(data, {{"save.bin", "two"}, {"later.bin", "x"}, {"app_config.json", "new"}});
  Controller::Load(Controller::GetLocalSnapshot("first").value());
  EXPECT_THAT(Heard(), ElementsAre("Saved data resetted", "Loaded 'first'"));
  EXPECT_EQ(platform::ReadFile(data / "save.bin"), "one");
  EXPECT_EQ(platform::ReadFile(data / "app_config.json"), "new");
  EXPECT_FALSE(fs::exists(data / "later.bin"));

  Controller::ResetSavedData();
  Step();
  // A reset spares the excluded files and the snapshots themselves. The preferences file is
  // expected too, although this test does not write it.
  EXPECT_THAT(ReadFolder(data),
              ElementsAre(testing::Key("app_config.json"), testing::Key("game_snapshots/first/logs/today/a.txt"),
                          testing::Key("game_snapshots/first/save.bin"), testing::Key("no_backup/id"),
                          testing::Key("no_backup/preferences.json"), testing::Key("webcache/page")));
  // Removing the link must not remove what it points to.
  EXPECT_TRUE(fs::exists(home / "elsewhere/diary"));
}

TEST_F(SnapshotsTest, TheSdkStoreIsTakenAsItIsInMemoryAndReadAgain) {
  SavedData::Init();
  SavedData::SetString("mood", "calm");
  // No Save comes before this, so the snapshot has to take "calm" from memory rather than from
  // whatever is on disk.
  Controller::CreateSnapshot("calm", Local);
  SavedData::SetString("mood", "wild");
  SavedData::SetString("later", "1");
  SavedData::Save();
  // The newer values are on disk as well as in memory by now. Loading must replace both, without
  // another Init, or "wild" and "later" would still be seen.
  Controller::Load(Controller::GetLocalSnapshots().at(0));
  EXPECT_EQ(SavedData::GetString("mood"), "calm");
  EXPECT_FALSE(SavedData::HasKey("later"));
}

TEST_F(SnapshotsTest, OnlyAWholeCopyUnderASoundNameReplacesASnapshot) {
  WriteFolder(data, {{"old", "1"}});
  Controller::CreateSnapshot("kept", Local);
  const FolderContents before = ReadFolder(data);
  // None of these names may create, change or remove anything, inside the snapshots folder or
  // beside it.
  for (const char* name : {"", ".", "..", "../up", "a/b", "a\\b"}) Controller::CreateSnapshot(name, Local);
  EXPECT_EQ(ReadFolder(data), before);

  // Its path is just short enough to exist here, and too long for the copy.
  fs::path deep = data;
  while (deep.native().size() < 4060) deep /= "0123456789abcdefghi";
  // Each pass adds a slash and 19 characters, so the folder's path ends at 4060 to 4079
  // characters, and this file adds two more.
  platform::WriteFile(deep / "f", "x");
  EXPECT_THROW(Controller::CreateSnapshot("kept", Local), std::runtime_error);
  // The failed copy must leave the earlier snapshot of the same name whole, neither removed nor
  // half overwritten.
  EXPECT_EQ(ReadFolder(snapshots / "kept"), (FolderContents{{"old", "1"}}));

  // Only the file moves up. Its deep folders stay behind, empty, and must not stop the next copy.
  fs::rename(deep / "f", data / "new");
  fs::remove(data / "old");
  Controller::CreateSnapshot("kept", Local);
  // A new snapshot replaces the one of the same name instead of merging with it, so "old" is gone.
  EXPECT_EQ(ReadFolder(snapshots / "kept"), (FolderContents{{"new", "x"}}));
}

TEST_F(SnapshotsTest, ADeletedSnapshotCanNeitherBeLoadedNorDeletedAgain) {
  EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
  WriteFolder(data, {{"save.bin", "one"}});
  Controller::CreateSnapshot("gone", Local);
  // A value of its own, which still describes the snapshot after its folder has been removed.
  const GameSnapshot gone = Controller::GetLocalSnapshots().at(0);
  Controller::RemoveSnapshot(gone);
  Controller::Load(gone);
  Controller::RemoveSnapshot(gone);
  EXPECT_THAT(Heard(), ElementsAre("deleted local", "Failed loading 'gone' snapshot. Path doesn't exist.",
                                   "Failed removing snapshot directory. Check console for details."));
  // Loading has to check the path before it resets anything. Otherwise save.bin would be lost with
  // nothing to put in its place.
  EXPECT_EQ(ReadFolder(data), (FolderContents{{"save.bin", "one"}}));
}

// Adds a server and one saved file to the base fixture. The base constructor has already
// redirected the data folder, so the file written here lands in the temporary one.
struct OnlineSnapshotsTest : SnapshotsTest {
  OnlineSnapshotsTest() {
    SdkSettings::Current().bundleId = "games.fox";
    SdkSettings::Current().console.snapshotService = service.server.Url();
    WriteFolder(data, {{"save.bin", "one"}});
  }

  void TearDown() override {
    // Checked after every online test, whatever it was about. The first fragment is part of the
    // session id that the delete request carries.
    EXPECT_EQ(CountLogged("k3y") + CountLogged("mble"), 0) << "A secret was logged";
    SnapshotsTest::TearDown();
  }

  void LogIn(const char* _password = SnapshotService::PASSWORD) {
    // No callback is passed, so a test learns the outcome from later calls or from
    // HasSessionToken.
    Controller::Authenticate(SnapshotService::USERNAME, _password, nullptr);
    Step(3);
  }

  std::vector<GameSnapshot> List() {
    // Cleared first, so that a request without a usable answer yields an empty list and not the
    // previous one.
    listed.clear();
    Controller::GetSnapshots(Online, {this, [this](const std::vector<GameSnapshot>& _list) { listed = _list; }});
    Step(3);
    return listed;
  }

  SnapshotService service;
  std::vector<GameSnapshot> listed;
};

TEST_F(OnlineSnapshotsTest, UploadsListsDownloadsAndDeletes) {
  LogIn();
  Controller::CreateSnapshot("fox & co", Online);
  // An upload goes through a temporary local snapshot, which explains the "deleted local" at the
  // end. The folder check that follows confirms that nothing of it remains.
  EXPECT_THAT(Heard(), ElementsAre("Creating 'fox & co' snapshot...", "Successfully uploaded game snapshot to server.",
                                   "deleted local"));
  EXPECT_EQ(ReadFolder(data), (FolderContents{{"save.bin", "one"}}));
  const GameSnapshot snapshot = List().at(0);
  EXPECT_EQ(snapshot.creation_date, platform::DateTime(2025, 5, 1, 8, 30));

  WriteFolder(data, {{"save.bin", "two"}, {"later.bin", "x"}});
  Controller::Load(snapshot);
  EXPECT_THAT(Heard(),
              ElementsAre("Loading 'fox & co' snapshot...", "Saved data resetted", "Loaded 'fox & co' snapshot"));
  EXPECT_EQ(platform::ReadFile(data / "save.bin"), "one");
  EXPECT_FALSE(fs::exists(data / "later.bin"));

  Controller::RemoveSnapshot(snapshot);
  EXPECT_THAT(Heard(), ElementsAre("Removing fox & co snapshot...", "deleted online"));
  EXPECT_THAT(List(), IsEmpty());

  const standins::HostRequest upload = service.server.Received("/saved_data_manager/upload").at(0);
  EXPECT_EQ(upload.form.at(0).fileName, "fox & co.zip");
  EXPECT_EQ(upload.form.at(0).contentType, "application/zip");
  const standins::HostRequest removal = service.server.Received("/saved_data_manager/delete").at(0);
  // In the query, the spaces become %20 and the ampersand %26, so the name stays one parameter.
  // The upload form above carries it unescaped.
  EXPECT_EQ(removal.method + ' ' + removal.target,
            "GET /saved_data_manager/delete?sid=k3y,0f-th3-d4y&bundle_id=games.fox&file=fox%20%26%20co");
}

TEST_F(OnlineSnapshotsTest, AFailedLoginEndsTheSessionAndThenNothingIsSent) {
  LogIn();
  // The failed attempt must also drop the session that the first login opened.
  LogIn("wrong");
  const GameSnapshot snapshot{Online, {}, "a", service.server.Url("/a.zip")};
  Controller::CreateSnapshot("a", Online);
  Controller::Load(snapshot);
  Controller::RemoveSnapshot(snapshot);
  List();
  // Each of the four calls reports the lack of a login once, and the two requests counted below
  // are the logins themselves.
  EXPECT_EQ(Heard(), Lines(4, "no login"));
  EXPECT_EQ(service.server.Received().size(), 2u);
}

TEST_F(OnlineSnapshotsTest, NoBadAnswerChangesAFile) {
  const auto status = [](std::string _status) { return HostAnswer{.body = R"({"status":")" + _status + "\"}"}; };
  const auto zip = [](std::string _bytes) { return HostAnswer{.body = _bytes, .contentType = "application/zip"}; };
  const HostAnswer down{.status = 503};
  // The second entry holds a word that one of the cases swaps for another of eight letters. Sizes
  // and offsets stay right, so only the checksum gives the change away.
  const std::string sound = MakeArchive({{"save.bin", "other"}, {"z", "precious"}});
  // Each case names the operation, the single answer the server gives, and the exact texts
  // expected. Every failed upload still ends with "deleted local", since the temporary snapshot
  // must go either way. The download with z/../../../save.bin also holds a valid save.bin entry,
  // which must not be applied: one bad entry refuses the whole archive.
  const std::tuple<std::string, HostAnswer, Lines> cases[] = {
      {"get", down, {"no answer"}},
      {"get", status("failed"), {"Failed retrieving snapshots from server"}},
      {"get", {401, R"({"status":"unauthenticated"})"}, {"no answer", "no login"}},
      {"get", status("odd"), {}},
      {"upload", down, {"no answer", "deleted local"}},
      {"upload", status("unauthenticated"), {"Failed uploading to server", "deleted local"}},
      {"upload", {.body = "<html>"}, {"Failed creating snapshot. Check console for details.", "deleted local"}},
      {"download", down, {"no answer"}},
      {"download", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, {"no answer"}},
      {"download", status("unauthenticated"), {"no login"}},
      {"download", status("failed"), {"Server failed to return a snapshot."}},
      {"download", status("success"), {"Unhandled response from server."}},
      {"download", {200, sound, "application/zip; charset=binary"}, {"Unknown content-type for received file."}},
      {"download", zip(""), {"Server returned an empty file"}},
      {"download", zip(platform::ReplaceAll(sound, "precious", "spurious")), {"Failed to load 'a'"}},
      {"download", zip(MakeArchive({{"save.bin", "other"}, {"z/../../../save.bin", "x"}})), {"Failed to load 'a'"}},
      {"delete", down, {"no answer"}},
      {"delete", status("failed"), {"Failed deleting snapshot"}},
      {"delete", status("unauthenticated"), {"no login"}},
      {"delete", status("odd"), {"Unhandled response from server"}}};

  // One login serves all cases. Even an answer of "unauthenticated" leaves the session in place,
  // as the cases after it still reach the server.
  LogIn();
  const GameSnapshot snapshot{Online, {}, "a", service.server.Url("/saved_data_manager/download")};
  for (const auto& [operation, answer, expected] : cases) {
    SCOPED_TRACE(operation + ' ' + answer.body.substr(0, 30));
    // Holds for one request only, so a case does not affect the next one.
    service.server.AnswerOnce("/saved_data_manager/" + operation, answer);
    if (operation == "get") Controller::GetSnapshots(Online, nullptr);
    if (operation == "upload") Controller::CreateSnapshot("a", Online);
    if (operation == "download") Controller::Load(snapshot);
    if (operation == "delete") Controller::RemoveSnapshot(snapshot);
    // Drops what the call itself has announced, such as "Loading 'a' snapshot...", so that only
    // the reaction to the answer is compared.
    heard.clear();
    EXPECT_EQ(Heard(), expected);
    // Reads from home rather than data, because z/../../../save.bin taken from the data folder
    // would end up in home. It also shows that no temporary file is left.
    EXPECT_EQ(ReadFolder(home.Path()), (FolderContents{{".cache/game/save.bin", "one"}}));
  }
}

TEST_F(OnlineSnapshotsTest, NeitherAnArchiveNorANameReachesBeyondTheSavedData) {
  LogIn();
  Controller::CreateSnapshot("../../up", Online);
  EXPECT_THAT(Heard(), testing::Contains("Failed creating snapshot. Check console for details."));
  // The address names a file that does exist, so the refusal comes from the kind of address and
  // not from a failed read.
  Controller::Load({Online, {}, "a", "file://" + (data / "save.bin").string()});
  EXPECT_THAT(Heard(), testing::Contains("no answer"));

  // Unlike paths that lead outside, entries for excluded places do not spoil the archive: save.bin
  // is restored, and the other two are skipped.
  service.Store("a", MakeArchive({{"save.bin", "other"}, {"app_config.json", "x"}, {"game_snapshots/a/b", "x"}}));
  Controller::Load(List().at(0));
  Step(3);
  EXPECT_EQ(platform::ReadFile(data / "save.bin"), "other");
  EXPECT_FALSE(fs::exists(data / "app_config.json"));
  EXPECT_THAT(Controller::GetLocalSnapshots(), IsEmpty());
}

TEST_F(OnlineSnapshotsTest, ARestoreMakesTheArchivesFoldersEvenWhenNothingLiesInThem) {
  LogIn();
  // A name ending in a slash stands for a folder. "logs/" comes before a file inside it, so making
  // that folder twice must do no harm.
  service.Store("a", MakeArchive({{"empty/", ""}, {"logs/", ""}, {"logs/today.txt", "log"}, {"save.bin", "other"}}));
  Controller::Load(List().at(0));
  EXPECT_THAT(Heard(), testing::Contains("Loaded 'a' snapshot"));
  EXPECT_TRUE(fs::is_directory(data / "empty"));
  EXPECT_EQ(platform::ReadFile(data / "logs/today.txt"), "log");
}

TEST_F(OnlineSnapshotsTest, AnUnreadableAnswerIsLoggedWithoutBeingQuoted) {
  // The closing quote and brace are cut off, so the text is not valid JSON and no session may come
  // of it.
  service.server.AnswerOnce("/saved_data_manager/login", {.body = R"({"status":"success","SID":"k3y)"});
  LogIn();
  EXPECT_FALSE(Controller::HasSessionToken());
  LogIn();
  // This is valid JSON, but its entry has nothing except a name. The list callback must then get
  // no partial list.
  service.server.AnswerOnce("/saved_data_manager/get", {.body = R"({"status":"success","files":[{"name":"a"}]})"});
  EXPECT_THAT(List(), IsEmpty());
  // One exception for each unreadable answer. TearDown then checks that the session id in the
  // first one was not copied into the log.
  EXPECT_EQ(TakeExceptions().size(), 2u);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace sdk
