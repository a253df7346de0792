#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files, text or binary, byte for byte. Failures throw FileError. Writing creates the missing folders, and
// whatever is created belongs to its owner alone unless a mode says otherwise.
namespace platform {

// Its message names the file and the reason.
class FileError : public std::runtime_error {
  using runtime_error::runtime_error;
};

inline constexpr std::filesystem::perms OWNER_ONLY =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

struct AtomicWriteOptions {
  // When set, the replaced file is kept under this name.
  std::filesystem::path backup;
  std::filesystem::perms mode = OWNER_ONLY;
};

// These two never throw.
bool FileExists(const std::filesystem::path& _path);
bool FolderExists(const std::filesystem::path& _path);

std::string ReadFile(const std::filesystem::path& _path);
// Nothing when the file is missing or unreadable.
std::optional<std::string> TryReadFile(const std::filesystem::path& _path);

// Writes in place, so a kill can leave half a file. The bytes are on the disk when it returns.
void WriteFile(const std::filesystem::path& _path, std::string_view _bytes);
// After a failure or a kill at any moment, the file holds either all the old bytes or all the new ones.
void WriteFileAtomically(const std::filesystem::path& _path, std::string_view _bytes,
                         const AtomicWriteOptions& _options = {});
void AppendFile(const std::filesystem::path& _path, std::string_view _bytes);

// Overwrites `_to` atomically.
void CopyFile(const std::filesystem::path& _from, const std::filesystem::path& _to);
// Moves `_source` onto `_destination` in one step. The destination never goes missing, not even while it is backed up.
void ReplaceFile(const std::filesystem::path& _source, const std::filesystem::path& _destination,
                 const std::filesystem::path& _backup = {});
// False when there was no such file.
bool DeleteFile(const std::filesystem::path& _path);

void CreateFolder(const std::filesystem::path& _path);
// With all that it holds, following no symbolic link. False when there was no such folder.
bool DeleteFolder(const std::filesystem::path& _path);

}  // namespace platform
