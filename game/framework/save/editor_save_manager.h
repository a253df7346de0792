#pragma once

#include <vector>

#include "game/framework/save/saver.h"

namespace Prototypes {

// A save that a developer can read and edit: each key and its value between delimiter lines. A value may span lines,
// but blank ones are lost. The shipped game never uses it.
class EditorSaveManager : public AutoSaveSaver {
 public:
  static constexpr std::string_view SAVE_FILE_DELIMITER = "----------------------";
  static constexpr std::string_view SAVE_FILE_KEY_LINE = "KEY:  ";
  static constexpr std::string_view SAVE_FILE_DATA_LINE = "DATA: ";
  static constexpr std::string_view NEXT_LINE_SIGN = "\n";

 private:
  std::string_view GetSaveFileName() const override { return "_EditorSave.txt"; }
  void PrepareSaveFileContentDictionary() override;
  bool SaveContentDictionaryToFile() override;
};

// Picks the keys and values out of that file's lines, logging each syntax error.
class EditorSaveManagerKeysAndDataGetter {
 public:
  using Lines = std::vector<std::string>;

  // The two lists differ in length when the file is damaged.
  static void GetKeysAndData(const Lines& _saveFileLines, Lines& _keys, Lines& _data);

 private:
  static bool IsDelimiterLine(std::string_view _line);
  static std::optional<std::string> TryGetKeyFromLine(std::string_view _line);
  // Leaves `_index` on the value's last line.
  static std::optional<std::string> TryGetValueFromLines(const Lines& _saveFileContent, size_t& _index);
};

}  // namespace Prototypes
