#pragma once

#include <string>
#include <string_view>

namespace platform {

// A key as it may be shown: asterisks for all but the last four characters, or for all of one no longer than that.
std::string MaskSecret(std::string_view _secret);

}  // namespace platform
