/*
 * Turns the result of a unit's load into a telemetry record, and a configured rate into an
 * estimated impression.
 */
#include "sdk/networks/network_reports.h"

#include "sdk/core/ads/ad_service.h"
#include "sdk/core/analytics/quor_trace.h"

namespace sdk {

void TrackQuortraceAdLoadEvent(const AdService& _service, const AdData* _ad,
                               const std::optional<std::string>& _failReason) {
  if (!_ad) return;
  // Success comes from the unit's state alone; the fail reason is passed along without affecting
  // it.
  QuorTraceListener::TrackAdLoaded(_ad->LoadTimeInMS(), _ad->state == AdData::STATE_LOADED, _failReason, _ad->attempt,
                                   _service.title, _ad->type);
}

std::optional<ImpressionData> EstimateImpression(const AdService& _service, const std::string& _platform,
                                                 const std::string& _adType) {
  const std::optional<double> rate = _service.TryGetImpressionRate(_adType);
  // A type without a rate gives no impression, rather than one worth 0.
  if (!rate) return std::nullopt;
  return ImpressionData{.ad_platform = _platform, .ad_format = _adType, .currency = "USD", .value = *rate};
}

}  // namespace sdk
