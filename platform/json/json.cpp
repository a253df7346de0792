#include "platform/json/json.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/text/numbers.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

[[noreturn]] void Expected(std::string_view _kind) { throw JsonError(fmt::format("JSON value is not {}.", _kind)); }

template <class Value>
Value Required(std::optional<Value> _value, std::string_view _kind) {
  if (!_value) Expected(_kind);
  return *_value;
}

}  // namespace

// Going through the text keeps 0.1f from being written as 0.10000000149011612.
Json::Json(float _value) : value(ParseDouble(FormatNumber(_value)).value_or(_value)) {}

std::optional<Json> Json::TryParse(std::string_view _text) {
  try {
    return Parse(_text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::ToString() const {
  std::string text;
  Write(text);
  return text;
}

void Json::Write(std::string& _text) const {
  std::string_view separator;
  if (IsArray()) {
    _text += '[';
    for (const Json& element : AsArray()) {
      _text += std::exchange(separator, ",");
      element.Write(_text);
    }
    _text += ']';
  } else if (IsObject()) {
    _text += '{';
    for (const auto& [name, member] : AsObject()) {
      _text += fmt::format("{}\"{}\":", std::exchange(separator, ","), EscapeJson(name));
      member.Write(_text);
    }
    _text += '}';
  } else if (IsString()) {
    _text += fmt::format("\"{}\"", EscapeJson(std::get<std::string>(value)));
  } else {
    _text += IsNull() || (IsNumber() && !std::isfinite(AsDouble())) ? "null" : AsString();
  }
}

bool Json::AsBool() const {
  if (IsBool()) return std::get<bool>(value);
  if (const std::optional<bool> word = IsString() ? ParseBool(AsString()) : std::nullopt) return *word;
  return AsDouble() != 0;
}

int64_t Json::AsInt() const {
  if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
  if (const std::optional<int64_t> integer = IsString() ? ParseInt64(AsString()) : std::nullopt) return *integer;
  const double number = AsDouble();
  if (!(std::abs(number) < 0x1p63)) Expected("an integer in range");
  return static_cast<int64_t>(number);
}

double Json::AsDouble() const {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
  if (IsBool()) return std::get<bool>(value);
  return Required(IsString() ? ParseDouble(AsString()) : std::nullopt, "a number");
}

std::string Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  if (const auto* number = std::get_if<double>(&value)) return FormatNumber(*number);
  if (!IsBool()) Expected("a text");
  return std::get<bool>(value) ? "true" : "false";
}

const Json::Array& Json::AsArray() const {
  if (!IsArray()) Expected("an array");
  return std::get<Array>(value);
}

const Json::Object& Json::AsObject() const {
  if (!IsObject()) Expected("an object");
  return std::get<Object>(value);
}

const Json* Json::Find(std::string_view _name) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, member] : AsObject()) {
    if (name == _name) return &member;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view _name) const {
  static const Json MISSING;
  const Json* member = Find(_name);
  return member ? *member : MISSING;
}

void Json::Set(std::string_view _name, Json _member) {
  Object& members = IsObject() ? std::get<Object>(value) : value.emplace<Object>();
  for (auto& [name, member] : members) {
    if (name != _name) continue;
    member = std::move(_member);
    return;
  }
  members.emplace_back(_name, std::move(_member));
}

std::string EscapeJson(std::string_view _text) {
  constexpr std::u32string_view SPECIAL = U"\"\\\n\r\t";
  constexpr std::string_view LETTERS = "\"\\nrt";
  std::string escaped;
  while (!_text.empty()) {
    const char32_t codePoint = TakeCodePoint(_text);
    if (const size_t special = SPECIAL.find(codePoint); special != SPECIAL.npos) {
      escaped += {'\\', LETTERS[special]};
    } else if (codePoint < ' ') {
      escaped += fmt::format("\\u{:04x}", static_cast<int>(codePoint));
    } else {
      AppendUtf8(escaped, codePoint);
    }
  }
  return escaped;
}

}  // namespace platform
