/*
 * Formats a package's name, version and optional date as one line of text.
 */
#include "sdk/core/runtime/package_version.h"

#include <fmt/format.h>

namespace sdk {

std::string PackageVersion::ToString() const {
  constexpr std::string_view MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  // Months count from 1, so 5 picks MONTHS[4], May. The day has two digits, as in May 05.
  const std::string day = date ? fmt::format("{} {:02}, {}", MONTHS[date->Month() - 1], date->Day(), date->Year()) : "";
  return fmt::format("{}: {} {}", name, version, day);
}

}  // namespace sdk
