#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Names and values of enumerations declared with BOOST_DESCRIBE_ENUM.
namespace platform {

// In declaration order.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
      [&](auto _enumerator) { values.push_back(_enumerator.value); });
  return values;
}

// A value without a name prints as its number.
template <class Enum>
std::string EnumName(Enum _value) {
  const char* name = boost::describe::enum_to_string(_value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(_value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view _name) {
  Enum value{};
  if (!boost::describe::enum_from_string(std::string(_name).c_str(), value)) return std::nullopt;
  return value;
}

}  // namespace platform
