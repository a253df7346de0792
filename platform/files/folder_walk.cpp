#include "platform/files/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform {

namespace fs = std::filesystem;

bool IsPlainFile(const fs::path& _path) { return fs::is_regular_file(fs::symlink_status(_path)); }

bool IsPlainFolder(const fs::path& _path) { return fs::is_directory(fs::symlink_status(_path)); }

std::vector<fs::path> WalkFolder(const fs::path& _folder, const std::function<bool(const fs::path&)>& _isWanted) {
  std::vector<fs::path> entries;
  for (fs::recursive_directory_iterator entry(_folder), end; entry != end; ++entry) {
    if (!_isWanted || _isWanted(entry->path())) {
      entries.push_back(entry->path());
    } else {
      entry.disable_recursion_pending();
    }
  }
  std::ranges::sort(entries);
  return entries;
}

DateTime GetCreationTime(const fs::path& _path) {
  struct statx facts {};
  if (statx(AT_FDCWD, _path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &facts) != 0) {
    throw fs::filesystem_error("cannot read the creation time", _path, {errno, std::generic_category()});
  }
  const statx_timestamp& time = facts.stx_mask & STATX_BTIME ? facts.stx_btime : facts.stx_mtime;
  return DateTime::UnixEpoch() + TimeSpan(time.tv_sec * TimeSpan::TICKS_PER_SECOND + time.tv_nsec / 100);
}

bool TrySetLastWriteTime(const fs::path& _path, DateTime _time) {
  const timespec accessAndWrite[] = {{0, UTIME_OMIT}, {_time.UnixSeconds(), 0}};
  return utimensat(AT_FDCWD, _path.c_str(), accessAndWrite, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace platform
