#include "sdk/core/system/math_utils.h"

#include <cmath>

#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace sdk {
namespace {

using platform::ReplaceAll;

// With a decimal point and no grouping, but in any of the ways to write a sign or an amount.
std::optional<double> ParseInvariant(std::string_view _text) {
  const std::string text = platform::Trim(ReplaceAll(_text, "¤", ""));
  if (text == "NaN") return NAN;
  if (text == "Infinity") return INFINITY;
  if (text == "-Infinity") return -INFINITY;
  if (text.starts_with('(') && text.ends_with(')')) return platform::ParseDouble("-" + text.substr(1, text.size() - 2));
  if (text.ends_with('-') || text.ends_with('+'))
    return platform::ParseDouble(text.back() + text.substr(0, text.size() - 1));
  return platform::ParseDouble(text);
}

std::optional<double> Parse(std::string_view _text, std::string_view _failurePrefix) {
  // When both marks occur, the last one is the decimal mark and the other groups the thousands.
  const size_t point = _text.rfind('.');
  const size_t comma = _text.rfind(',');
  const bool isGrouped = point != _text.npos && comma != _text.npos;
  const std::string ungrouped = isGrouped ? ReplaceAll(_text, point > comma ? "," : ".", "") : std::string(_text);
  const std::optional<double> number = ParseInvariant(ReplaceAll(ungrouped, ",", "."));
  if (!number) engine::Log::Info(std::string(_failurePrefix) + "The text is not a number.");
  return number;
}

}  // namespace

double MathUtils::ParseDouble(std::string_view _text, double _default) {
  return Parse(_text, "ParseDouble parse failed with error: ").value_or(_default);
}

float MathUtils::ParseFloat(std::string_view _text, float _default) {
  const double number = Parse(_text, "ParseFloat parse failed with error: ").value_or(_default);
  return std::isnan(number) ? _default : static_cast<float>(number);
}

}  // namespace sdk
