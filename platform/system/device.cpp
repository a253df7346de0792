/*
 * Reads facts about the machine from the environment, sysconf and /proc, afresh on each call. Both
 * memory figures start as page counts and share one conversion.
 */
#include "platform/system/device.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/files/files.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

// Multiplies before it shifts, and rounds down: 1000 pages of 4096 bytes give 3.
int PagesToMegabytes(int64_t _pages) { return static_cast<int>(_pages * sysconf(_SC_PAGESIZE) >> 20); }

}  // namespace

std::string Device::Locale() {
  // The first variable that is not empty wins; "pt_BR.UTF-8" is cut to "pt_BR".
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string locale = value ? value : "";
    if (!locale.empty()) return locale.substr(0, locale.find_first_of(".@"));
  }
  return {};
}

int Device::UsedMemoryMegabytes() {
  // The second figure counts the resident pages.
  const std::vector<std::string> figures = Split(TryReadFile("/proc/self/statm").value_or(""), " ");
  return figures.size() > 1 ? PagesToMegabytes(ParseInt64(figures[1]).value_or(0)) : 0;
}

int Device::TotalMemoryMegabytes() { return PagesToMegabytes(sysconf(_SC_PHYS_PAGES)); }

}  // namespace platform
