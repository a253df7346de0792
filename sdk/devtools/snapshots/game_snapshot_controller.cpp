/*
 * Creates, lists, loads and deletes snapshots of the saved data, choosing the local or online way
 * by storage type. A local snapshot is a folder under the persistent data, named after the
 * snapshot. Files are first copied into a staging folder and only then put in place, so a copy
 * that throws leaves the earlier snapshot or the current saved data as it was. Loading and
 * resetting both go through DeleteSavedData and raise SavedDataReplacedEvent last.
 */
#include "sdk/devtools/snapshots/game_snapshot_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/files/files.h"
#include "platform/files/folder_walk.h"
#include "platform/files/folders.h"
#include "platform/time/clock.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/devtools/snapshots/snapshot_files.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using platform::Folders;
using enum GameSnapshotController::Message::Type;

GameSnapshot DescribeFolder(const fs::path& _folder) {
  return {SnapshotStorageType::Local, platform::Clock::ToLocal(platform::GetCreationTime(_folder)), _folder.filename(),
          _folder};
}

}  // namespace

engine::Color GameSnapshotController::Message::GetTextColor() const {
  switch (type) {
    case Type::Success:
      return engine::Color::GREEN;
    case Type::Warning:
      // Yellow. The float suffix matters: in whole numbers 235 / 255 would be 0.
      return {1, 235 / 255.0f, 4 / 255.0f};
    case Type::Error:
      return engine::Color::RED;
    default:
      return engine::Color::WHITE;
  }
}

void GameSnapshotController::CreateSnapshot(const std::string& _name, SnapshotStorageType _type) {
  if (_type == SnapshotStorageType::Local) CreateSnapshotLocal(_name);
  if (_type == SnapshotStorageType::Online) CreateSnapshotOnline(_name);
}

void GameSnapshotController::Load(const GameSnapshot& _snapshot) {
  if (_snapshot.storage_type == SnapshotStorageType::Local) return LoadLocal(_snapshot);
  if (_snapshot.storage_type == SnapshotStorageType::Online) LoadOnline(_snapshot);
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& _snapshot) {
  if (_snapshot.storage_type == SnapshotStorageType::Local) return RemoveSnapshotLocal(_snapshot);
  if (_snapshot.storage_type == SnapshotStorageType::Online) RemoveSnapshotOnline(_snapshot);
}

// Local snapshots reach the callback before this returns. A type that is neither gets an empty
// list, so the caller still has its answer.
void GameSnapshotController::GetSnapshots(SnapshotStorageType _type, SnapshotsCallback _on_listed) {
  if (_type == SnapshotStorageType::Online) return GetOnlineSnapshots(std::move(_on_listed));
  _on_listed(_type == SnapshotStorageType::Local ? GetLocalSnapshots() : std::vector<GameSnapshot>());
}

fs::path GameSnapshotController::snapshots_folder_path() {
  return Folders::PersistentData() / SnapshotFiles::FOLDER_NAME_GAME_SNAPSHOTS;
}

bool GameSnapshotController::IsFolderName(std::string_view _name) {
  // The length is given because the first character is a null, at which the view would otherwise
  // end, empty. So "a/b" is refused and "a.b" passes.
  constexpr std::string_view INVALID_CHARS("\0/\\", 3);
  return !_name.empty() && _name != "." && _name != ".." && _name.find_first_of(INVALID_CHARS) == _name.npos;
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& _name) {
  if (_name.empty())
    return Log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
  if (!IsFolderName(_name)) {
    return Log::Warning("GameSnapshotController::CreateSnapshotLocal Invalid game snapshot name provided");
  }
  // Names are checked before this, so a refused one raises no event and saves nothing. The wait
  // must come between saving and copying, or the copy could miss writes still queued.
  SnapshotStartingEvent.Raise();
  SavedData::Save();
  SavedData::WaitForPendingSaves();
  CreateLocalSnapshotFiles(_name);
}

// Builds the whole snapshot in staging, then renames it into place. A rename works only within one
// file system, so staging must share that of the snapshots.
void GameSnapshotController::CreateLocalSnapshotFiles(const std::string& _name) {
  const StagingFolder staging;
  const fs::path fresh = staging.GetPath() / "fresh";
  platform::CreateFolder(fresh);
  SnapshotFiles::Copy(Folders::PersistentData(), fresh);

  const fs::path folder = snapshots_folder_path() / _name;
  platform::CreateFolder(snapshots_folder_path());
  // Looks at the entry itself, not at what a link points to, so even a broken link counts as taken
  // and is moved aside.
  if (!fs::exists(fs::symlink_status(folder))) return fs::rename(fresh, folder);
  const fs::path replaced = staging.GetPath() / "replaced";
  fs::rename(folder, replaced);
  try {
    fs::rename(fresh, folder);
  } catch (const fs::filesystem_error&) {
    // Puts the earlier snapshot back under its name before the error goes on to the caller.
    fs::rename(replaced, folder);
    throw;
  }
}

void GameSnapshotController::LoadLocal(const GameSnapshot& _snapshot) {
  // Checked first, since ReplaceSavedData deletes the current data before it moves anything in.
  if (!platform::IsPlainFolder(_snapshot.path)) {
    const std::string problem = fmt::format("Failed loading '{}' snapshot. Path doesn't exist.", _snapshot.name);
    Log::Warning(problem);
    return Report(Warning, problem);
  }
  const StagingFolder staging;
  // ReplaceSavedData moves the files it is given, so it gets a copy and the snapshot can be loaded
  // again.
  SnapshotFiles::Copy(_snapshot.path, staging.GetPath());
  ReplaceSavedData(staging.GetPath());
  Report(Success, fmt::format("Loaded '{}'", _snapshot.name));
}

void GameSnapshotController::RemoveSnapshotLocal(const GameSnapshot& _snapshot) {
  try {
    // A missing folder is thrown as an error too, so that both failures share one log line and
    // report, and neither raises the deleted event.
    if (!platform::DeleteFolder(_snapshot.path)) throw platform::FileError("There is no folder " + _snapshot.path);
  } catch (const platform::FileError& _error) {
    Log::Info(fmt::format("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}",
                          _error.what()));
    return Report(Error, "Failed removing snapshot directory. Check console for details.");
  }
  // A copy, since a listener may destroy the row that the caller's came from.
  OnSnapshotDeletedEvent.Raise(GameSnapshot(_snapshot));
}

void GameSnapshotController::ResetSavedData() {
  DeleteSavedData();
  SavedDataReplacedEvent.Raise();
}

// Raises no event itself, so that a load announces the change once, after the new files are in.
// Its report does appear during a load, ahead of the "Loaded" one.
void GameSnapshotController::DeleteSavedData() {
  // This also waits for the writes that the store has queued.
  SavedData::Clear();
  SnapshotFiles::ClearCachedFiles();
  Report(Success, "Saved data resetted");
}

void GameSnapshotController::ReplaceSavedData(const fs::path& _staged_folder) {
  DeleteSavedData();
  SnapshotFiles::Move(_staged_folder, Folders::PersistentData());
  // After the move, so that the store starts from the new files; listeners are told only once it
  // has.
  SavedData::Init();
  SavedDataReplacedEvent.Raise();
}

std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
  try {
    std::vector<GameSnapshot> snapshots;
    for (const fs::path& entry : fs::directory_iterator(snapshots_folder_path())) {
      if (platform::IsPlainFolder(entry)) snapshots.push_back(DescribeFolder(entry));
    }
    return snapshots;
  } catch (const fs::filesystem_error&) {
    // Also the answer before the first snapshot, when the folder does not exist yet. An error
    // partway through drops the entries already gathered.
    return {};
  }
}

std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& _name) {
  try {
    const fs::path folder = snapshots_folder_path() / _name;
    // The name is tested before the disk is touched: ".." would otherwise describe the parent
    // folder as a snapshot.
    if (!IsFolderName(_name) || !platform::IsPlainFolder(folder)) return std::nullopt;
    return DescribeFolder(folder);
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
}

}  // namespace sdk
