#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace sdk {

// Which files of the data folder count as saved data, and the copying and deleting of them. No symbolic link is
// followed or copied. Failures throw.
class SnapshotFiles {
 public:
  using Path = std::filesystem::path;

  static constexpr std::string_view FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
  // What snapshots and resets leave alone: whatever has one of these anywhere in its path below the data folder.
  static constexpr std::array<std::string_view, 9> files_exclude_paths{
      FOLDER_NAME_GAME_SNAPSHOTS, "app_config",        "cache/",     "native_runtime/", "engine_data/",
      "analytics_services",       "ad_network_cache/", "no_backup/", ".DS_Store"};

  // Files and folders, as full paths.
  static std::vector<Path> GetCachedFiles() { return GetSnapshotFiles(GetDataFolder()); }
  // The folders stay.
  static void ClearCachedFiles();

  // Both take the saved data out of one folder that is laid out like the data folder, and into another. A copy brings
  // only the folders that hold a file; a move brings every folder, the empty ones too.
  static void Copy(const Path& _from, const Path& _to);
  static void Move(const Path& _from, const Path& _to);

 private:
  static const Path& GetDataFolder();
  static std::vector<Path> GetSnapshotFiles(const Path& _folder);
};

// A new, empty folder for work in progress, deleted along with this object. It lies where no snapshot or reset reaches,
// yet on the data folder's file system, so what it holds can be moved there in one step.
class StagingFolder {
 public:
  StagingFolder();
  StagingFolder(const StagingFolder&) = delete;
  ~StagingFolder();

  const std::filesystem::path& GetPath() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace sdk
