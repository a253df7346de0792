#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "sdk/devtools/snapshots/game_snapshot.h"

namespace platform {
struct HttpResponse;
}

namespace sdk {

struct LoginResponse;

// Copies all that the app has saved into a named snapshot, on the device or on the publisher's web service, and brings
// it back under the running game. Local operations finish within the call. Online ones go on over later frames, need a
// login, and report through the events.
class GameSnapshotController {
 public:
  // A status line for the developer.
  struct Message {
    enum class Type { Info, Success, Warning, Error };

    std::string text;
    Type type = Type::Info;

    engine::Color GetTextColor() const;
  };

  using SnapshotsCallback = engine::Callback<const std::vector<GameSnapshot>&>;
  using LoginCallback = engine::Callback<const std::optional<LoginResponse>&>;

  // A local snapshot replaces any of the same name. A file error throws, and then the old one is still there.
  static void CreateSnapshot(const std::string& _name, SnapshotStorageType _type);
  // The saved data is touched only once the whole snapshot has been read. A local file error throws.
  static void Load(const GameSnapshot& _snapshot);
  static void RemoveSnapshot(const GameSnapshot& _snapshot);
  // Unsorted. An answer that cannot be read is logged as an exception, and nobody is called back.
  static void GetSnapshots(SnapshotStorageType _type, SnapshotsCallback _on_listed);
  // Back to a first start.
  static void ResetSavedData();

  static std::filesystem::path snapshots_folder_path();
  static std::vector<GameSnapshot> GetLocalSnapshots();
  static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& _name);
  // Whether it names one folder, and none but its own.
  static bool IsFolderName(std::string_view _name);

  // Calls back with nothing when no answer came, and not at all when it cannot be read. The token is kept in memory.
  static void Authenticate(const std::string& _login_username, const std::string& _login_password,
                           LoginCallback _on_answered);
  static bool HasSessionToken() { return !session_token.empty(); }

  static inline engine::Event<> FailedCommunicatingWithServerEvent;
  static inline engine::Event<const Message&> NotAuthenticatedActionEvent;
  static inline engine::Event<const Message&> MessageEvent;
  static inline engine::Event<const GameSnapshot&> OnSnapshotDeletedEvent;

  // For the app's own stores. At the first they write what they hold back; at the second they read their files anew.
  static inline engine::Event<> SnapshotStartingEvent;
  static inline engine::Event<> SavedDataReplacedEvent;

 private:
  static void Report(Message::Type _type, std::string _text) { MessageEvent.Raise({std::move(_text), _type}); }

  static void CreateSnapshotLocal(const std::string& _name);
  static void CreateLocalSnapshotFiles(const std::string& _name);
  static void LoadLocal(const GameSnapshot& _snapshot);
  static void RemoveSnapshotLocal(const GameSnapshot& _snapshot);
  static void DeleteSavedData();
  static void ReplaceSavedData(const std::filesystem::path& _staged_folder);

  static void GetSessionToken(const std::string& _login_username, const std::string& _login_password,
                              LoginCallback _on_answered);
  static void GetOnlineSnapshots(SnapshotsCallback _on_listed);
  static std::vector<GameSnapshot> ReadListing(const platform::HttpResponse& _response);
  static void CreateSnapshotOnline(const std::string& _name);
  static bool TryStartUpload(const std::string& _name, const GameSnapshot& _temporary);
  static void FinishUpload(const platform::HttpResponse& _response);
  static void ReportUploadError(const std::string& _name, const std::exception& _error);
  static void LoadOnline(const GameSnapshot& _snapshot);
  static void FinishDownload(const std::string& _name, const platform::HttpResponse& _response);
  static void RestoreArchive(const std::string& _name, const std::string& _archive);
  static void RemoveSnapshotOnline(const GameSnapshot& _snapshot);
  static void FinishRemoval(const GameSnapshot& _snapshot, const platform::HttpResponse& _response);

  // False, and reported, without a login.
  static bool RequireSession();
  static void ReportNotAuthenticated();
  static std::string WithSession(std::string_view _endpoint);

  static inline std::string session_token;
};

}  // namespace sdk
