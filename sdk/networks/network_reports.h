#pragma once

#include <optional>
#include <string>

#include "sdk/core/analytics/impression_data.h"

// What every ad network reports in the same way.
namespace sdk {

class AdData;
class AdService;

// Tells telemetry how a unit's load ended. Call it after the unit has been marked; without a unit it does nothing.
void TrackQuortraceAdLoadEvent(const AdService& _service, const AdData* _ad,
                               const std::optional<std::string>& _failReason = {});

// For a network that reports no revenue: an impression at the configured rate, if there is one.
std::optional<ImpressionData> EstimateImpression(const AdService& _service, const std::string& _platform,
                                                 const std::string& _adType);

}  // namespace sdk
