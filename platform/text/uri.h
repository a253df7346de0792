#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The parts of an absolute URI, still percent-encoded. The fragment and any user name are dropped.
struct Uri {
  // Nothing for a relative or malformed text.
  static std::optional<Uri> TryParse(std::string_view _text);

  // Lower case.
  std::string scheme;
  // The host in lower case, and the port when one is given.
  std::string authority;
  std::string path;
  // Empty, or beginning with "?".
  std::string query;
};

}  // namespace platform
