#include "platform/text/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text/strings.h"

namespace platform {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view _text) {
  _text = TrimView(_text);
  if (_text.starts_with('+') && !_text.starts_with("+-")) _text.remove_prefix(1);
  Number value{};
  const char* end = _text.data() + _text.size();
  const auto [stop, error] = std::from_chars(_text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Adding zero turns a negative zero into a positive one.
double WithoutNegativeZero(double _value) { return _value + 0.0; }

}  // namespace

std::string FormatNumber(float _value) { return fmt::format("{}", _value + 0.0f); }
std::string FormatNumber(double _value) { return fmt::format("{}", WithoutNegativeZero(_value)); }

std::string FormatDecimals(double _value, int _maxDecimals) {
  std::string text = FormatFixed(_value, _maxDecimals);
  if (!Contains(text, ".")) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string FormatFixed(double _value, int _decimals) {
  const double scale = std::pow(10.0, _decimals);
  const double rounded = std::round(_value * scale) / scale;
  return fmt::format("{:.{}f}", WithoutNegativeZero(std::isfinite(rounded) ? rounded : _value), _decimals);
}

std::string FormatBool(bool _value) { return _value ? "True" : "False"; }

double RoundHalfEven(double _value, int _decimals) {
  const double scale = std::pow(10.0, _decimals);
  return std::nearbyint(_value * scale) / scale;
}

int RoundToInt(double _value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(_value)) return 0;
  return static_cast<int>(std::clamp<double>(std::nearbyint(_value), Limits::min(), Limits::max()));
}

std::optional<int> ParseInt(std::string_view _text) { return Parse<int>(_text); }
std::optional<int64_t> ParseInt64(std::string_view _text) { return Parse<int64_t>(_text); }
std::optional<float> ParseFloat(std::string_view _text) { return Parse<float>(_text); }
std::optional<double> ParseDouble(std::string_view _text) { return Parse<double>(_text); }

std::optional<bool> ParseBool(std::string_view _text) {
  const std::string word = ToLower(TrimView(_text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace platform
