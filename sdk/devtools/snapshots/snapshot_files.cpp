#include "sdk/devtools/snapshots/snapshot_files.h"

#include <algorithm>

#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/files/folder_walk.h"
#include "platform/files/folders.h"
#include "platform/text/strings.h"

namespace sdk {

const SnapshotFiles::Path& SnapshotFiles::GetDataFolder() { return platform::Folders::PersistentData(); }

std::vector<SnapshotFiles::Path> SnapshotFiles::GetSnapshotFiles(const Path& _folder) {
  // What lies above the folder must not count: it may well be inside a ".cache/".
  return platform::WalkFolder(_folder, [&](const Path& _entry) {
    const std::string relative = _entry.lexically_relative(_folder);
    return std::ranges::none_of(files_exclude_paths, [&](auto _part) { return platform::Contains(relative, _part); });
  });
}

void SnapshotFiles::ClearCachedFiles() {
  for (const Path& entry : GetCachedFiles()) {
    if (!platform::IsPlainFolder(entry)) platform::DeleteFile(entry);
  }
}

void SnapshotFiles::Copy(const Path& _from, const Path& _to) {
  for (const Path& entry : GetSnapshotFiles(_from)) {
    if (platform::IsPlainFile(entry)) platform::CopyFile(entry, _to / entry.lexically_relative(_from));
  }
}

void SnapshotFiles::Move(const Path& _from, const Path& _to) {
  for (const Path& entry : GetSnapshotFiles(_from)) {
    const Path target = _to / entry.lexically_relative(_from);
    if (platform::IsPlainFolder(entry)) {
      platform::CreateFolder(target);
    } else if (platform::IsPlainFile(entry)) {
      platform::CreateFolder(target.parent_path());
      platform::ReplaceFile(entry, target);
    }
  }
}

StagingFolder::StagingFolder() : path(platform::Folders::PersistentData() / "no_backup" / platform::NewGuid()) {
  platform::CreateFolder(path);
}

StagingFolder::~StagingFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace sdk
