#pragma once

#include "sdk/networks/analytics/attribution_plugin.h"
#include "standins/journal.h"

namespace standins {

// Stands in for the attribution SDK. It sends nothing anywhere, and never records the key or the secret.
class AttributionStandIn : public sdk::AttributionPlugin {
 public:
  void StopAllTracking() override;
  bool IsAllTrackingStopped() const override { return isStopped; }
  void ResumeAllTracking() override;
  void SetGlobalProperty(const std::string& _name, const std::string& _value, bool _override) override;
  void LimitDataSharing(bool _isLimited) override;
  void MarkUserUnder13() override { calls.Add("MarkUserUnder13"); }
  void Initialize(const sdk::AttributionInstance& _settings) override;
  void SendEvent(const std::string& _name, const Attributes& _attributes) override;
  void SendAdRevenue(const sdk::AdRevenue& _revenue) override { revenues.Add(_revenue); }

  Journal<> calls;
  // The name, then each attribute as " key=value".
  Journal<> events;
  Journal<sdk::AdRevenue> revenues;

 private:
  bool isStopped = false;
};

}  // namespace standins
