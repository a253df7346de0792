#pragma once

#include <string>

namespace platform {

class Json;

// For people to read: one member or element to a line, four spaces to a level.
std::string ToIndentedJson(const Json& _value);

}  // namespace platform
