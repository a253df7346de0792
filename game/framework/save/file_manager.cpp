/*
 * Wraps the platform's file functions for the savers, with two ways of handling errors. The text
 * functions catch a FileError, log it and report it through their result, while the binary ones
 * let it through to RuntimeSaveManager, which has to react to it. The conversions to and from the
 * record format work on memory only and touch no file.
 */
#include "game/framework/save/file_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/framework/core/game_settings.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"

namespace Prototypes {
namespace {

using engine::Log;
using platform::FileError;

// Writing and reading share these names, so a change here, or to the library name in the settings,
// affects both the files written and what is expected of existing ones.
platform::NrbfPairListNames GetRecordNames() {
  return {"Prototypes.RuntimeSaveManager+SaveDataList", "Prototypes.RuntimeSaveManager+SaveData",
          GameSettings::Current().saveLibraryName};
}

}  // namespace

bool FileManager::IsFileExist(const Path& _path) { return platform::FileExists(_path); }

void FileManager::CreateFile(const Path& _path) {
  try {
    // The folders come first, since a file cannot be created in a folder that does not exist.
    TryCreateFoldersForFile(_path);
    platform::WriteFile(_path, "");
  } catch (const FileError& error) {
    Log::Error(fmt::format("Can't create file. Check if this folder exist: <color=red>{}</color>. Exception: {}",
                           _path.parent_path().string(), error.what()));
  }
}

std::optional<std::vector<std::string>> FileManager::ReadFile(const Path& _path) {
  const std::optional<std::string> text = ReadFileAsOneLine(_path);
  if (!text) return std::nullopt;
  // Line ends are unified first, so that a file with Windows line ends leaves no carriage return
  // on its keys and values.
  return platform::Split(platform::ReplaceAll(*text, "\r\n", "\n"), "\n");
}

std::optional<std::string> FileManager::ReadFileAsOneLine(const Path& _path) {
  try {
    return platform::ReadFile(_path);
  } catch (const FileError& error) {
    Log::Error(fmt::format("Error reading file: {}", error.what()));
    return std::nullopt;
  }
}

bool FileManager::OverrideFileContent(const Path& _filePath, std::string_view _newContent) {
  try {
    platform::WriteFileAtomically(_filePath, _newContent);
    return true;
  } catch (const FileError& error) {
    Log::Error(fmt::format("Error overriding file content: {}", error.what()));
    return false;
  }
}

std::string FileManager::ReadBinary(const Path& _path) { return platform::ReadFile(_path); }

void FileManager::OverrideBinaryFileContent(const Path& _filePath, std::string_view _binaryData) {
  platform::WriteFileAtomically(_filePath, _binaryData);
}

void FileManager::TryCreateFoldersForFile(const Path& _pathToFile) {
  const Path folder = _pathToFile.parent_path();
  if (folder.empty() || platform::FolderExists(folder)) return;
  // Parents are created from the outside in: for a/b/c.txt this makes a and then a/b. The
  // recursion stops at a folder that exists, or at the empty parent of a relative path.
  TryCreateFoldersForFile(folder);
  platform::CreateFolder(folder);
  Log::Info("Created directory: " + folder.string());
}

FileManager::Path FileManager::SetAside(const Path& _path) {
  Path aside = _path.string() + ".unreadable";
  // Files set aside earlier keep their names: the first gets .unreadable, the next .unreadable-2,
  // then .unreadable-3.
  for (int number = 2; IsFileExist(aside); ++number) aside = fmt::format("{}.unreadable-{}", _path.string(), number);
  platform::ReplaceFile(_path, aside);
  return aside;
}

std::string FileManager::ConvertToBinary(const platform::StringPairs& _pairs) {
  return platform::WriteNrbfPairList(_pairs, GetRecordNames());
}

platform::StringPairs FileManager::ConvertFromBinary(std::string_view _binaryData) {
  return platform::ReadNrbfPairList(_binaryData, GetRecordNames());
}

}  // namespace Prototypes
