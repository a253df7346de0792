/*
 * Turns pairs into JSON text and back, and keeps that text in files that can survive a failed
 * write. Write goes to the temporary file first, reads it back, and only then lets it take the
 * main file's place, with the old main file becoming the backup. Load walks the same files until
 * one parses. Failures in both go to the error callback instead of the caller.
 */
#include "sdk/core/store/saved_data_file.h"

#include <fmt/format.h>

#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/json/records.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace sdk {
namespace {

// In 16-bit units.
constexpr size_t PADDED_LENGTH = 100'000;

// The member names are the JSON keys that ToText writes by hand, so both must change together.
struct SavedDataParserPair {
  std::string k;
  std::string v;
};
BOOST_DESCRIBE_STRUCT(SavedDataParserPair, (), (k, v))

struct SavedDataParserPairs {
  SavedDataFile::Pairs ToDictionary() const {
    SavedDataFile::Pairs map;
    // When a key occurs twice, the later pair wins.
    for (const SavedDataParserPair& pair : pairs) map[pair.k] = pair.v;
    return map;
  }

  std::vector<SavedDataParserPair> pairs;
};
BOOST_DESCRIBE_STRUCT(SavedDataParserPairs, (), (pairs))

SavedDataParserPairs ReadRecord(const std::filesystem::path& _path) {
  return platform::FromJson<SavedDataParserPairs>(platform::ReadFile(_path));
}

// SetJSON has already put a backslash before each quote. When that was all the escaping that the text needed, it is
// written as it stands.
std::string EscapeValue(const std::string& _value) {
  // {\"a\":1} loses its backslashes and gets the same ones back when escaped, so it matches and is
  // not escaped twice. Loading then gives {"a":1}, which GetJSON returns unchanged.
  const bool isEscaped = platform::EscapeJson(platform::ReplaceAll(_value, "\\\"", "\"")) == _value;
  return isEscaped ? _value : platform::EscapeJson(_value);
}

// JSON allows trailing white space, so the text still parses. A text of 40 units gets a line break
// and 99,959 spaces; one at or over the length is left alone, as the unsigned subtraction would
// wrap.
void Pad(std::string& _text) {
  const size_t length = platform::Utf16Length(_text);
  if (length < PADDED_LENGTH) _text += '\n' + std::string(PADDED_LENGTH - length - 1, ' ');
}

}  // namespace

std::string SavedDataFile::ToText(const Pairs& _pairs) {
  std::string text = "{\n\t\"pairs\":[";
  std::string_view separator;
  for (const auto& [key, value] : _pairs) {
    // The exchange gives an empty separator for the first pair and a comma for each later one.
    text += fmt::format("{}\n\t\t{{\n\t\t\t\"k\":\"{}\",\n\t\t\t\"v\":\"{}\"\n\t\t}}", std::exchange(separator, ","),
                        platform::EscapeJson(key), EscapeValue(value));
  }
  return text + "\n\t]\n}";
}

SavedDataFile::Pairs SavedDataFile::Load() const {
  for (const char* name : ALL_FILES) {
    const std::filesystem::path path = folder / name;
    try {
      // A missing file is passed over silently. A file that parses ends the search even if it
      // holds no pairs.
      if (platform::FileExists(path)) return ReadRecord(path).ToDictionary();
    } catch (const std::runtime_error& _error) {
      reportError(fmt::format("SavedData::GetSavedData: Failed To read {} {}", path.string(), _error.what()));
    }
  }
  return {};
}

void SavedDataFile::Write(std::string _text) const {
  const std::filesystem::path main = folder / SAVED_DATA_FILE;
  const std::filesystem::path temporary = folder / SAVED_DATA_FILE_TEMP;
  Pad(_text);
  try {
    platform::WriteFile(temporary, _text);
    // The check has already reported the reason, and the main file has not been touched.
    if (!IsJsonFileValid(temporary)) return;
    if (platform::FileExists(main)) {
      platform::ReplaceFile(temporary, main, folder / SAVED_DATA_FILE_BACKUP);
    } else {
      // On the first write there is nothing to back up, so the temporary file is copied and stays
      // as a second copy.
      platform::CopyFile(temporary, main);
    }
  } catch (const platform::FileError& _error) {
    reportError(fmt::format("SavedData::Save: {}", _error.what()));
  }
}

void SavedDataFile::SaveToFileInEditor(std::string _text, const std::filesystem::path& _path) const {
  // A fresh name keeps the check away from the store's own files. File errors are not caught here,
  // unlike in Write.
  const std::filesystem::path scratch = folder / (platform::NewGuid() + ".json");
  Pad(_text);
  platform::WriteFile(scratch, _text);
  const bool isValid = IsJsonFileValid(scratch);
  platform::DeleteFile(scratch);
  if (isValid) platform::WriteFileAtomically(_path, _text);
}

bool SavedDataFile::IsJsonFileValid(const std::filesystem::path& _path) const {
  if (!platform::FileExists(_path)) {
    reportError("SavedData::IsJsonFileValid: saved data doesn't exists");
    return false;
  }
  try {
    // The result is dropped; parsing without an exception is the whole test.
    ReadRecord(_path);
    return true;
  } catch (const std::runtime_error& _error) {
    reportError(fmt::format("SavedData::IsJsonFileValid: {}", _error.what()));
    return false;
  }
}

}  // namespace sdk
