#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class JsonError : public std::runtime_error {
  using runtime_error::runtime_error;
};

// One JSON value; an object keeps its members in order. For plain records, see records.h.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;
  static constexpr size_t MAX_DEPTH = 64;

  Json() = default;
  Json(bool _value) : value(_value) {}
  template <std::integral Integer>
  Json(Integer _value) : value(static_cast<int64_t>(_value)) {}
  Json(float _value);
  Json(double _value) : value(_value) {}
  Json(std::string _value) : value(std::move(_value)) {}
  Json(const char* _value) : value(std::string(_value)) {}
  Json(Array _value) : value(std::move(_value)) {}
  Json(Object _value) : value(std::move(_value)) {}

  // Throws JsonError for a text that is empty, malformed or nested deeper than MAX_DEPTH.
  static Json Parse(std::string_view _text);
  static std::optional<Json> TryParse(std::string_view _text);
  // Compact. Infinities and NaN are written as null.
  std::string ToString() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsNumber() const { return std::holds_alternative<int64_t>(value) || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Object>(value); }

  // Servers are loose about quotes, so scalars convert where the meaning is plain: "12" is a number, 1 is true, 12 is
  // a text, and a fraction is cut to an integer. Anything else throws JsonError.
  bool AsBool() const;
  int64_t AsInt() const;
  double AsDouble() const;
  std::string AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // The first member of that name; none when this is no object.
  const Json* Find(std::string_view _name) const;
  // As Find, with null for a missing member, so that look-ups can be chained.
  const Json& operator[](std::string_view _name) const;
  // Replaces or appends a member. A value that is no object becomes one.
  void Set(std::string_view _name, Json _member);

 private:
  void Write(std::string& _text) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value;
};

// The text as it stands between the quotes of a JSON string. Bytes that are not UTF-8 are replaced.
std::string EscapeJson(std::string_view _text);

}  // namespace platform
