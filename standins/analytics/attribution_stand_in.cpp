/*
 * Turns attribution calls into text entries in a journal, with a flag that remembers whether
 * tracking was stopped.
 */
#include "standins/analytics/attribution_stand_in.h"

#include <fmt/format.h>

namespace standins {

void AttributionStandIn::StopAllTracking() {
  calls.Add("StopAllTracking");
  isStopped = true;
}

void AttributionStandIn::ResumeAllTracking() {
  calls.Add("ResumeAllTracking");
  isStopped = false;
}

void AttributionStandIn::SetGlobalProperty(const std::string& _name, const std::string& _value, bool _override) {
  calls.Add(fmt::format("SetGlobalProperty {} {} {}", _name, _value, _override));
}

void AttributionStandIn::LimitDataSharing(bool _isLimited) {
  calls.Add(fmt::format("LimitDataSharing {}", _isLimited));
}

void AttributionStandIn::Initialize(const sdk::AttributionInstance& _settings) {
  // Only the session timeout is written, which keeps the other settings out of the journal.
  calls.Add(fmt::format("Initialize {}", _settings.sessionTimeoutSeconds));
}

void AttributionStandIn::SendEvent(const std::string& _name, const Attributes& _attributes) {
  std::string entry = _name;
  // An event "level_up" with level 3 becomes "level_up level=3"; without attributes the bare name
  // remains.
  for (const auto& [key, value] : _attributes) entry += fmt::format(" {}={}", key, value);
  events.Add(std::move(entry));
}

}  // namespace standins
