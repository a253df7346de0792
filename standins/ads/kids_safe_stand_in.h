#pragma once

#include <map>
#include <set>

#include "sdk/networks/kids_safe/kids_safe_plugin.h"
#include "standins/ads/ad_network_stand_in.h"

namespace standins {

// Stands in for the SDK of the ad network for children. Any placement id is served.
class KidsSafeStandIn : public sdk::KidsSafePlugin, public AdNetworkStandIn {
 public:
  using Format = sdk::KidsSafeFormat;

  // Calls back now, as the network would unasked.
  void Send(Format _format, int _placementId, sdk::KidsSafeEvent _event) { callbacks[_format](_placementId, _event); }

  // The placements that hold an ad.
  std::set<std::pair<Format, int>> loaded;

 private:
  void Init(bool /*_isLoggingEnabled*/) override { calls.Add("Init"); }
  void UseProductionConfiguration(Format _format) override { Record("Production", _format); }
  void DisableTestMode(Format _format) override { Record("DisableTestMode", _format); }
  void SetCallback(Format _format, engine::Callback<int, sdk::KidsSafeEvent> _callback) override {
    callbacks[_format] = std::move(_callback);
  }
  void EnableCloseButtonWithWarning() override { areVideosClosable = true; }
  void DisableCloseButton() override { areVideosClosable = false; }

  void Load(Format _format, int _placementId) override;
  bool HasAdAvailable(Format _format, int _placementId) override { return loaded.contains({_format, _placementId}); }
  void Play(Format _format, int _placementId) override;

  void Record(const std::string& _call, Format _format);
  bool TryOpen(Format _format, int _placementId);

  std::map<Format, engine::Callback<int, sdk::KidsSafeEvent>> callbacks;
  bool areVideosClosable = false;
};

}  // namespace standins
