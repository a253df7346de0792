#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/diagnostics/logger.h"
#include "platform/json/records.h"

namespace Prototypes {

// The game's records as compact JSON, by their described fields.
struct JsonConverter {
  template <class T>
  static std::string ToJson(const T& _object) {
    return platform::ToJson(_object);
  }

  // Nothing for an empty text. Throws platform::JsonError for a malformed one.
  template <class T>
  static std::optional<T> FromJson(std::string_view _json) {
    if (_json.empty()) return std::nullopt;
    return platform::FromJson<T>(_json);
  }

  static constexpr bool UsePrettyJsonStyle() { return false; }
};

// Deep copies of records, made through their JSON form.
struct ObjectsCopier {
  // A copy that shares nothing with the original and holds only what a save would.
  template <class T>
  static T MakeCopyUsingSerialization(const T& _original) {
    try {
      return platform::FromJson<T>(platform::ToJson(_original));
    } catch (const platform::JsonError& error) {
      Logger::Log(std::string("Can't make copy of object using serialization: ") + error.what());
      return T();
    }
  }
};

// A map in the form in which it is saved: two parallel lists.
template <class TKey, class TValue>
class SerializableDictionary {
 public:
  SerializableDictionary() = default;
  explicit SerializableDictionary(const std::map<TKey, TValue>& _dictionary) {
    for (const auto& [key, value] : _dictionary) Add(key, value);
  }

  void Add(TKey _key, TValue _value) {
    keys.push_back(std::move(_key));
    values.push_back(std::move(_value));
  }

  void Update(const TKey& _key, TValue _newValue) {
    const size_t index = std::ranges::find(keys, _key) - keys.begin();
    if (index < GetCount()) {
      values[index] = std::move(_newValue);
      return;
    }
    const platform::Json key = platform::ToJsonValue(_key);
    Logger::LogWarning("Key not found: " + (key.IsString() ? key.AsString() : key.ToString()));
    keys.resize(GetCount());
    values.resize(keys.size());
    Add(_key, std::move(_newValue));
  }

  // A damaged save may hold lists of unequal length or a repeated key: the surplus is ignored and the first pair wins.
  std::map<TKey, TValue> ToDictionary() const {
    std::map<TKey, TValue> dictionary;
    for (size_t i = 0; i < GetCount(); ++i) dictionary.emplace(keys[i], values[i]);
    return dictionary;
  }

  size_t GetCount() const { return std::min(keys.size(), values.size()); }

  std::vector<TKey> keys;
  std::vector<TValue> values;
  BOOST_DESCRIBE_CLASS(SerializableDictionary, (), (keys, values), (), ())
};

}  // namespace Prototypes
