#include "sdk/devtools/snapshots/service_responses.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/time/clock.h"

namespace sdk {
namespace {

using platform::Clock;
using platform::DateTime;

// A date that names no zone is taken to be local already.
std::optional<DateTime> ParseLocalDate(std::string_view _text) {
  if (const auto date = DateTime::TryParse(_text)) return _text.ends_with('Z') ? Clock::ToLocal(*date) : *date;
  if (const auto date = DateTime::TryParseHttpDate(_text)) return Clock::ToLocal(*date);
  return std::nullopt;
}

}  // namespace

std::vector<GameSnapshot> GetSnapshotsResponse::GetGameSnapshots() const {
  std::vector<GameSnapshot> snapshots;
  for (const File& file : files) {
    const std::optional<DateTime> date = ParseLocalDate(file.creation_date);
    if (!date) throw std::runtime_error(fmt::format("The snapshot '{}' has no readable creation date", file.name));
    snapshots.push_back({SnapshotStorageType::Online, *date, file.name, file.url});
  }
  return snapshots;
}

}  // namespace sdk
