#pragma once

#include <cstdint>
#include <string_view>

// The codes of the format that the pair list uses.
namespace platform::nrbf {

enum class Record : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  ObjectString = 6,
  Array = 7,
  MemberReference = 9,
  Null = 10,
  End = 11,
  Library = 12,
};

enum class MemberType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };

inline constexpr std::uint8_t PRIMITIVE_INT32 = 8;
inline constexpr std::uint8_t SINGLE_ARRAY = 0;

// Followed by the element's class, ", ", its library and "]]".
inline constexpr std::string_view LIST_CLASS_START = "System.Collections.Generic.List`1[[";

}  // namespace platform::nrbf
