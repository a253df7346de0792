#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/framework/data/json_converter.h"
#include "platform/time/date_time.h"

namespace Prototypes {

struct ISaver;

// The one door to the game's save. Every value is a text under a key; a missing or unreadable one reads as the default.
// A set reaches the file within a second, and at once when the game goes to the background or quits.
class SaveManager : public Singleton<SaveManager> {
 public:
  static constexpr char SAVED_DATA_KEY_VALUE_SEPARATION_SIGN = '~';
  static constexpr char SAVED_DATA_SEPARATION_SIGN = '|';

  SaveManager();
  ~SaveManager() override;

  static bool HasKey(std::string_view _key);
  // These two write the file before they return.
  static void ClearKey(std::string_view _key);
  static void ClearAllKeys();

  static void SetString(std::string_view _key, std::string_view _value);
  static std::string GetString(std::string_view _key, std::string_view _defaultValue = "");
  static void SetInt(std::string_view _key, int _value);
  static int GetInt(std::string_view _key, int _defaultValue = 0);
  // Any stored number but 1 reads as false.
  static void SetBool(std::string_view _key, bool _value) { SetInt(_key, _value); }
  static bool GetBool(std::string_view _key, bool _defaultValue = false) { return GetInt(_key, _defaultValue) == 1; }
  static void SetDateTime(std::string_view _key, platform::DateTime _dateTime);
  static platform::DateTime GetDateTime(std::string_view _key, platform::DateTime _defaultValue);

  // The separator is not escaped: an element that holds one comes back as two.
  static void SetStringsArray(std::string_view _key, const std::vector<std::string>& _stringsArray);
  static std::vector<std::string> GetStringsArray(std::string_view _key);
  static void AddStringToArray(std::string_view _key, const std::string& _stringToAdd);
  static void AddStringToArray(std::string_view _key, const std::vector<std::string>& _stringsToAdd);
  static void RemoveStringFromArray(std::string_view _key, std::string_view _stringToRemove);

  template <class T>
  static void SetClassAsJson(std::string_view _key, const T& _class) {
    SetString(_key, JsonConverter::ToJson(_class));
  }

  // Nothing for a missing or empty text, and for a malformed one, which is logged and left as it is.
  template <class T>
  static std::optional<T> TryGetClassFromJson(std::string_view _key) {
    try {
      return JsonConverter::FromJson<T>(GetString(_key));
    } catch (const platform::JsonError& error) {
      Log::Error(std::string("Error during deserialization: ") + error.what());
      return std::nullopt;
    }
  }

  template <class T>
  static T GetClassFromJson(std::string_view _key) {
    return TryGetClassFromJson<T>(_key).value_or(T());
  }

  template <class TKey, class TValue>
  static void SetDictionary(std::string_view _key, const std::map<TKey, TValue>& _dictionary) {
    SetClassAsJson(_key, SerializableDictionary<TKey, TValue>(_dictionary));
  }

  template <class TKey, class TValue>
  static std::map<TKey, TValue> GetDictionary(std::string_view _key) {
    return GetClassFromJson<SerializableDictionary<TKey, TValue>>(_key).ToDictionary();
  }

  static void WritePendingChanges();
  // For when the files were replaced under the running game: drops the values and the cipher key, and reads both anew.
  static void ReloadFromDisk();

  // Moves on whenever the store may have changed, so that a value derived from it can be cached.
  static std::uint64_t GetRevision() { return revision; }

  static bool UseRuntimeSaverInEditor() { return Instance()->useRuntimeSaverInEditor; }
  static constexpr bool UsePrettyJsonStyle() { return JsonConverter::UsePrettyJsonStyle(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static ISaver& Read() { return *Instance()->saver; }
  static ISaver& Change();

  static inline std::uint64_t revision = 0;

  bool useRuntimeSaverInEditor = true;
  std::unique_ptr<ISaver> saver;
  BOOST_DESCRIBE_CLASS(SaveManager, (Singleton), (), (), (useRuntimeSaverInEditor))
};

// Hands out 1, 2, 3 and so on, across restarts.
class IdGenerator {
 public:
  explicit IdGenerator(std::string _saveKey) : saveKey(std::move(_saveKey)) {}

  int GetNextId() const;

 private:
  std::string saveKey;
};

// Reads texts of the save back into values.
struct FromStringConverter {
  // Reads a date as the save stores it.
  static std::optional<platform::DateTime> TryGetDateTimeFromString(std::string_view _dateString,
                                                                    bool _debugError = true);
};

}  // namespace Prototypes
