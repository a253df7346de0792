#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/time/date_time.h"

// Looking through folders, without ever following a symbolic link. Failures throw std::filesystem::filesystem_error.
namespace platform {

// Of the entry itself: a link is neither.
bool IsPlainFile(const std::filesystem::path& _path);
bool IsPlainFolder(const std::filesystem::path& _path);

// Every entry at any depth, sorted, which puts a folder before what it holds. A folder that is not wanted is not
// entered.
std::vector<std::filesystem::path> WalkFolder(const std::filesystem::path& _folder,
                                              const std::function<bool(const std::filesystem::path&)>& _isWanted = {});

// Universal time. On a file system that does not record it, the time of the last change.
DateTime GetCreationTime(const std::filesystem::path& _path);
// From a universal time. False when it could not be set.
bool TrySetLastWriteTime(const std::filesystem::path& _path, DateTime _time);

}  // namespace platform
