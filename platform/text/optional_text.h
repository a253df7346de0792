#pragma once

#include <optional>
#include <string>

namespace platform {

// For formats that leave out what has no value.
inline std::optional<std::string> UnlessEmpty(const std::string& _text) {
  return _text.empty() ? std::nullopt : std::optional(_text);
}

}  // namespace platform
