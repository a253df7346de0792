#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace sdk {

// The three files of the SDK's store in one folder: the main file, the one being written and the one last replaced.
// It touches nothing else, so it may be used on a worker.
class SavedDataFile {
 public:
  using Pairs = std::map<std::string, std::string>;

  static constexpr char SAVED_DATA_FILE[] = "saved_data.json";
  static constexpr char SAVED_DATA_FILE_TEMP[] = "saved_data_temp.json";
  static constexpr char SAVED_DATA_FILE_BACKUP[] = "saved_data_backup.json";
  // In the order in which they are trusted.
  static constexpr const char* ALL_FILES[] = {SAVED_DATA_FILE, SAVED_DATA_FILE_TEMP, SAVED_DATA_FILE_BACKUP};

  SavedDataFile(std::filesystem::path _folder, std::function<void(const std::string&)> _reportError)
      : folder(std::move(_folder)), reportError(std::move(_reportError)) {}

  static std::string ToText(const Pairs& _pairs);
  // From the first file that parses; empty when none does.
  Pairs Load() const;
  // The main file is replaced only by a text that has been read back from the disk and parsed.
  void Write(std::string _text) const;
  // For tools that prepare a store: writes to any path, after the same check on a scratch file in this folder.
  void SaveToFileInEditor(std::string _text, const std::filesystem::path& _path) const;

 private:
  bool IsJsonFileValid(const std::filesystem::path& _path) const;

  std::filesystem::path folder;
  std::function<void(const std::string&)> reportError;
};

}  // namespace sdk
