/*
 * Reads and writes the save as plain text, where each entry is a delimiter line, a key line and
 * one or more value lines. Loading splits the file into lines, lets the getter collect keys and
 * values in two parallel lists, and pairs them by position. Saving builds the whole text in memory
 * and replaces the file with it.
 */
#include "game/framework/save/editor_save_manager.h"

#include "game/framework/save/file_manager.h"
#include "platform/text/strings.h"

namespace Prototypes {
namespace {

using Getter = EditorSaveManagerKeysAndDataGetter;

std::optional<std::string> TextAfter(std::string_view _marker, std::string_view _line) {
  if (!platform::Contains(_line, _marker)) return std::nullopt;
  // Empty pieces are dropped, so a marker with nothing after it leaves no pieces and yields an
  // empty text, which is a valid value. Only a line without the marker yields nothing.
  const std::vector<std::string> pieces = platform::SplitNonEmpty(_line, _marker);
  return pieces.empty() ? "" : pieces.front();
}

}  // namespace

void EditorSaveManager::PrepareSaveFileContentDictionary() {
  Getter::Lines lines = FileManager::ReadFile(GetPathToSaveFile()).value_or(Getter::Lines());
  // The parser finds keys and values by their distance from the delimiter, so a blank line in
  // between would shift them.
  std::erase_if(lines, platform::IsBlank);

  Getter::Lines keys;
  Getter::Lines data;
  Getter::GetKeysAndData(lines, keys, data);
  // After a mismatch, pairing by position could give a key another entry's value, so nothing is
  // loaded.
  if (keys.size() != data.size()) return;
  for (size_t i = 0; i < keys.size(); ++i) saveFileContentDictionary.emplace(keys[i], data[i]);
}

bool EditorSaveManager::SaveContentDictionaryToFile() {
  const std::string delimiterLine = fmt::format("{}{}", SAVE_FILE_DELIMITER, NEXT_LINE_SIGN);
  std::string text = delimiterLine;
  for (const auto& [key, value] : saveFileContentDictionary) {
    text += fmt::format("{}{}{}{}{}", SAVE_FILE_KEY_LINE, key, NEXT_LINE_SIGN, SAVE_FILE_DATA_LINE, value);
    // An empty value still needs its line ended, while a value that ends in a line break gets no
    // second one.
    if (!text.ends_with(NEXT_LINE_SIGN)) text += NEXT_LINE_SIGN;
    text += delimiterLine;
  }
  return FileManager::OverrideFileContent(GetPathToSaveFile(), text);
}

void Getter::GetKeysAndData(const Lines& _saveFileLines, Lines& _keys, Lines& _data) {
  for (size_t i = 0; i < _saveFileLines.size(); ++i) {
    if (!IsDelimiterLine(_saveFileLines[i])) {
      Log::Error("EditorSaveManager: Syntax error, delimiter not found");
      continue;
    }
    // The closing delimiter has no entry after it.
    if (i + 1 == _saveFileLines.size()) break;
    if (const auto key = TryGetKeyFromLine(_saveFileLines[i + 1])) _keys.push_back(*key);
    i += 2;
    if (const auto value = TryGetValueFromLines(_saveFileLines, i)) _data.push_back(*value);
  }
  if (_keys.size() != _data.size()) Log::Error("EditorSaveManager: Error keys amount not the save as values amount");
}

bool Getter::IsDelimiterLine(std::string_view _line) {
  return platform::Contains(_line, EditorSaveManager::SAVE_FILE_DELIMITER);
}

std::optional<std::string> Getter::TryGetKeyFromLine(std::string_view _line) {
  std::optional<std::string> key = TextAfter(EditorSaveManager::SAVE_FILE_KEY_LINE, _line);
  if (!key) Log::Error("EditorSaveManager: Syntax error, key not found");
  return key;
}

std::optional<std::string> Getter::TryGetValueFromLines(const Lines& _saveFileContent, size_t& _index) {
  std::optional<std::string> value;
  if (_index < _saveFileContent.size())
    value = TextAfter(EditorSaveManager::SAVE_FILE_DATA_LINE, _saveFileContent[_index]);
  if (!value) {
    Log::Error("EditorSaveManager: Syntax error, data not found");
    return std::nullopt;
  }
  while (_index + 1 < _saveFileContent.size() && !IsDelimiterLine(_saveFileContent[_index + 1])) {
    value->append(EditorSaveManager::NEXT_LINE_SIGN).append(_saveFileContent[++_index]);
  }
  return value;
}

}  // namespace Prototypes
