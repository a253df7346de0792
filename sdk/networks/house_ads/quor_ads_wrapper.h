#pragma once

#include <map>

#include "engine/core/event.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/networks/house_ads/conversion_model.h"
#include "sdk/networks/house_ads/house_ad_formats.h"

namespace sdk {

// The ad service of the publisher's house ads. It configures the house-ad engine from the remote configuration, loads
// and shows its five formats, and turns its events into the states of the units and into reports.
class QuorAdsWrapper : public AdService {
 public:
  static constexpr char shared_data_name[] = "group.raz.fernwick.shared";
  static constexpr char CONSOLE_PAGE[] = "DebugConsole_ContentQuorAds";

  QuorAdsWrapper();

  void Init() override;
  bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
  void HidePanelAd(bool _showAnimation) override;
  // A panel is shown but answers false, as there is no end to wait for.
  bool ShowAd(const std::shared_ptr<AdData>& _ad) override;

  // Without a model when the engine's cannot be read.
  static inline engine::Event<const std::optional<ConversionModel>&> ConversionModelUpdatedEvent;

 private:
  void OnAdEvent(const HouseAdFormat& _format, HouseAdOutcome _outcome);
  void OnAdError(const HouseAdFormat& _format, const std::string& _message);
  void OnConversionModelUpdated();
  void MarkShared(const HouseAdFormat& _format, void (AdData::*_change)());
  static void AddDebugConsoleTab(int _attempts);

  // Whether the engine counts the ad on screen as watched.
  bool completed = false;
  // By type, for the load reports.
  std::map<std::string, std::shared_ptr<AdData>> lastAdData;
};

}  // namespace sdk
