/*
 * Wraps POSIX file calls and turns their failures into FileError. OpenFile owns a descriptor and
 * does the whole-file reading and writing. WriteFileAtomically writes and syncs a temporary file
 * beside the target, then ReplaceFile takes an optional backup and renames it into place, so a
 * reader finds the old content or the new. The existence checks return false on errors, and
 * TryReadFile returns nullopt.
 */
#include "platform/files/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, before formatting the message can change it.
[[noreturn]] void Fail(std::string_view _action, const fs::path& _path, int _error = errno) {
  throw FileError(
      fmt::format("Could not {} \"{}\": {}", _action, _path.string(), std::generic_category().message(_error)));
}

class OpenFile {
 public:
  OpenFile(const fs::path& _path, int _flags, fs::perms _mode = OWNER_ONLY) : path(_path) {
    if (_flags & O_CREAT) CreateFolder(path.parent_path());
    descriptor = open(path.c_str(), _flags | O_CLOEXEC, static_cast<mode_t>(_mode));
    if (descriptor < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  std::string ReadAll() {
    std::string bytes;
    char block[16384];
    // Zero ends the loop at the end of the file; -1 enters it, to be retried after an interrupting
    // signal or reported.
    while (const ssize_t count = read(descriptor, block, sizeof block)) {
      if (count > 0) {
        bytes.append(block, count);
      } else if (errno != EINTR) {
        Fail("read", path);
      }
    }
    return bytes;
  }

  void WriteAll(std::string_view _bytes) {
    while (!_bytes.empty()) {
      const ssize_t count = write(descriptor, _bytes.data(), _bytes.size());
      if (count >= 0) {
        // A write may take only part of the bytes, and the loop goes on with the rest.
        _bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail("write", path);
      }
    }
    // EINVAL comes from files that have no disk behind them.
    if (fdatasync(descriptor) != 0 && errno != EINVAL) Fail("write", path);
  }

 private:
  fs::path path;
  int descriptor = -1;
};

// The suffix keeps the temporary file in the target's folder, since rename does not work across
// file systems.
fs::path TemporaryNameFor(fs::path _path) { return _path += ".tmp"; }

void Rename(const fs::path& _from, const fs::path& _to) {
  if (rename(_from.c_str(), _to.c_str()) != 0) Fail("replace", _to);
}

// A hard link gives the old content its backup name without copying and leaves _path in place.
// Where linking fails, the content is copied.
void BackUp(const fs::path& _path, const fs::path& _backup) {
  const fs::path temporary = TemporaryNameFor(_backup);
  DeleteFile(temporary);
  if (link(_path.c_str(), temporary.c_str()) != 0) return CopyFile(_path, _backup);
  Rename(temporary, _backup);
  // Renaming leaves both names when they already were the same file.
  DeleteFile(temporary);
}

}  // namespace

bool FileExists(const fs::path& _path) {
  std::error_code ignored;
  return fs::is_regular_file(_path, ignored);
}

bool FolderExists(const fs::path& _path) {
  std::error_code ignored;
  return fs::is_directory(_path, ignored);
}

std::string ReadFile(const fs::path& _path) { return OpenFile(_path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryReadFile(const fs::path& _path) {
  try {
    return ReadFile(_path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void WriteFile(const fs::path& _path, std::string_view _bytes) {
  OpenFile(_path, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(_bytes);
}

void WriteFileAtomically(const fs::path& _path, std::string_view _bytes, const AtomicWriteOptions& _options) {
  const fs::path temporary = TemporaryNameFor(_path);
  // A leftover from an interrupted write would make the O_EXCL open below fail.
  unlink(temporary.c_str());
  try {
    OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL, _options.mode).WriteAll(_bytes);
    ReplaceFile(temporary, _path, _options.backup);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void AppendFile(const fs::path& _path, std::string_view _bytes) {
  OpenFile(_path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(_bytes);
}

void CopyFile(const fs::path& _from, const fs::path& _to) { WriteFileAtomically(_to, ReadFile(_from)); }

void ReplaceFile(const fs::path& _source, const fs::path& _destination, const fs::path& _backup) {
  // Checked before the backup, so that a missing source does not replace an earlier backup.
  if (!FileExists(_source)) Fail("move", _source, ENOENT);
  if (!_backup.empty() && FileExists(_destination)) BackUp(_destination, _backup);
  Rename(_source, _destination);
}

bool DeleteFile(const fs::path& _path) {
  if (unlink(_path.c_str()) == 0) return true;
  if (errno != ENOENT) Fail("delete", _path);
  return false;
}

void CreateFolder(const fs::path& _path) {
  if (_path.empty() || FolderExists(_path)) return;
  CreateFolder(_path.parent_path());
  if (mkdir(_path.c_str(), S_IRWXU) == 0) return;
  // Saved because FolderExists may change errno. Another process may have made the folder in the
  // meantime, which counts as success.
  const int error = errno;
  if (!FolderExists(_path)) Fail("create the folder", _path, error);
}

bool DeleteFolder(const fs::path& _path) {
  std::error_code error;
  // A path that does not exist is no error: the count is 0 and the result false.
  const auto count = fs::remove_all(_path, error);
  if (error) Fail("delete", _path, error.value());
  return count > 0;
}

}  // namespace platform
