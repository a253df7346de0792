#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>

#include "platform/json/json.h"

// JSON for plain records, from the field lists of BOOST_DESCRIBE_STRUCT and BOOST_DESCRIBE_CLASS.
//
// Fields are written compactly in declaration order, inherited and private ones included. Reading ignores unknown keys,
// and an absent or null key leaves its field as it was. A closing underscore is not part of a key, so `static_` stands
// for "static". Enumerations are written as numbers.
namespace platform {

// Specialise it to teach the functions below another type.
template <class T>
struct JsonCodec;

template <class T>
Json ToJsonValue(const T& _value) {
  return JsonCodec<T>::Write(_value);
}

// Reads over `_value`. Throws JsonError when a value is of the wrong kind.
template <class T>
void ReadJsonValue(const Json& _json, T& _value) {
  if (!_json.IsNull()) JsonCodec<T>::Read(_json, _value);
}

template <class T>
std::string ToJson(const T& _value) {
  return ToJsonValue(_value).ToString();
}

// Throws JsonError for an empty or malformed text, and for a value of the wrong kind.
template <class T>
T FromJson(std::string_view _text) {
  T value = T();
  JsonCodec<T>::Read(Json::Parse(_text), value);
  return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view _text) {
  try {
    return FromJson<T>(_text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

template <>
struct JsonCodec<Json> {
  static Json Write(const Json& _value) { return _value; }
  static void Read(const Json& _json, Json& _value) { _value = _json; }
};

template <>
struct JsonCodec<bool> {
  static Json Write(bool _value) { return _value; }
  static void Read(const Json& _json, bool& _value) { _value = _json.AsBool(); }
};

template <>
struct JsonCodec<std::string> {
  static Json Write(const std::string& _value) { return _value; }
  static void Read(const Json& _json, std::string& _value) { _value = _json.AsString(); }
};

template <std::integral T>
struct JsonCodec<T> {
  static Json Write(T _value) { return _value; }
  static void Read(const Json& _json, T& _value) {
    if (!std::in_range<T>(_json.AsInt())) throw JsonError("JSON value is not an integer in range.");
    _value = static_cast<T>(_json.AsInt());
  }
};

template <std::floating_point T>
struct JsonCodec<T> {
  static Json Write(T _value) { return _value; }
  // A number beyond the type's range would become infinite, which is written as null and then cannot be read back.
  static void Read(const Json& _json, T& _value) {
    const double number = _json.AsDouble();
    if (std::abs(number) > std::numeric_limits<T>::max()) throw JsonError("JSON value is not a number in range.");
    _value = static_cast<T>(number);
  }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  static Json Write(T _value) { return static_cast<int64_t>(_value); }
  static void Read(const Json& _json, T& _value) {
    std::underlying_type_t<T> number{};
    ReadJsonValue(_json, number);
    _value = static_cast<T>(number);
  }
};

template <class T>
struct JsonCodec<std::optional<T>> {
  static Json Write(const std::optional<T>& _value) { return _value ? ToJsonValue(*_value) : Json(); }
  static void Read(const Json& _json, std::optional<T>& _value) { ReadJsonValue(_json, _value.emplace(T())); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
  static Json Write(const std::shared_ptr<T>& _value) { return _value ? ToJsonValue(*_value) : Json(); }
  static void Read(const Json& _json, std::shared_ptr<T>& _value) {
    _value = std::make_shared<T>();
    ReadJsonValue(_json, *_value);
  }
};

template <class T>
struct JsonCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& _value) {
    Json::Array elements;
    for (const T& element : _value) elements.push_back(ToJsonValue(element));
    return elements;
  }
  static void Read(const Json& _json, std::vector<T>& _value) {
    _value.clear();
    for (const Json& json : _json.AsArray()) {
      T element = T();
      ReadJsonValue(json, element);
      _value.push_back(std::move(element));
    }
  }
};

template <class T>
struct JsonCodec<std::map<std::string, T>> {
  static Json Write(const std::map<std::string, T>& _value) {
    Json::Object members;
    for (const auto& [name, member] : _value) members.emplace_back(name, ToJsonValue(member));
    return members;
  }
  static void Read(const Json& _json, std::map<std::string, T>& _value) {
    _value.clear();
    for (const auto& [name, member] : _json.AsObject()) ReadJsonValue(member, _value[name]);
  }
};

template <class T>
requires boost::describe::has_describe_members<T>::value struct JsonCodec<T> {
  static Json Write(const T& _value) {
    Json::Object members;
    ForEachField([&](std::string_view _key, auto _field) { members.emplace_back(_key, ToJsonValue(_value.*_field)); });
    return members;
  }
  static void Read(const Json& _json, T& _value) {
    if (!_json.IsObject()) throw JsonError("JSON value is not an object.");
    ForEachField([&](std::string_view _key, auto _field) { ReadJsonValue(_json[_key], _value.*_field); });
  }

 private:
  template <class Visit>
  static void ForEachField(Visit _visit) {
    using Fields =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto _field) {
      std::string_view key = _field.name;
      if (key.ends_with('_')) key.remove_suffix(1);
      _visit(key, _field.pointer);
    });
  }
};

}  // namespace platform
