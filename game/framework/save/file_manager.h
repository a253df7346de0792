#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/nrbf/pair_list.h"

namespace Prototypes {

// The savers' file operations. Every write replaces its file in one step, so a kill leaves the old bytes or the new.
class FileManager {
 public:
  using Path = std::filesystem::path;

  static bool IsFileExist(const Path& _path);

  // These log a failure and carry on.
  static void CreateFile(const Path& _path);
  static std::optional<std::vector<std::string>> ReadFile(const Path& _path);
  static std::optional<std::string> ReadFileAsOneLine(const Path& _path);
  static bool OverrideFileContent(const Path& _filePath, std::string_view _newContent);

  // These throw.
  static std::string ReadBinary(const Path& _path);
  static void OverrideBinaryFileContent(const Path& _filePath, std::string_view _binaryData);
  static void TryCreateFoldersForFile(const Path& _pathToFile);
  // Renames a file that cannot be used to a name that is still free, and returns that.
  static Path SetAside(const Path& _path);

  // Between the stored pairs and the MS-NRBF form of the save. Reading throws.
  static std::string ConvertToBinary(const platform::StringPairs& _pairs);
  static platform::StringPairs ConvertFromBinary(std::string_view _binaryData);
};

}  // namespace Prototypes
