#pragma once

#include <string>
#include <string_view>

namespace platform {

// Encodes all but the unreserved characters of RFC 3986.
std::string PercentEncode(std::string_view _text);
// Encodes only what would break or extend a query: space, controls, non-ASCII and "&#%+".
std::string PercentEncodeQueryValue(std::string_view _text);
// A "%" without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view _text);
// As PercentDecode, and "+" stands for a space.
std::string FormDecode(std::string_view _text);

}  // namespace platform
