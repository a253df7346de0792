#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace platform {

// The shortest text that reads back as the same value: "3", "0.1", "-2.5".
std::string FormatNumber(float _value);
std::string FormatNumber(double _value);
// Rounded to at most `_maxDecimals`, without trailing zeros.
std::string FormatDecimals(double _value, int _maxDecimals);
// With exactly `_decimals`; halves round away from zero, so a countdown shows 2.5 s as "3".
std::string FormatFixed(double _value, int _decimals);
// "True" or "False".
std::string FormatBool(bool _value);

// Halves go to the even neighbour.
double RoundHalfEven(double _value, int _decimals = 0);
// As RoundHalfEven. It saturates at the limits of int, and NaN gives 0.
int RoundToInt(double _value);

// The whole text must be one number in range; only a sign and white space around it are allowed. Infinities and NaN
// are not numbers here.
std::optional<int> ParseInt(std::string_view _text);
std::optional<int64_t> ParseInt64(std::string_view _text);
std::optional<float> ParseFloat(std::string_view _text);
std::optional<double> ParseDouble(std::string_view _text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view _text);

}  // namespace platform
