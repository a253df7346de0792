/*
 * Shows the ad units with their load state, and lets a tester show an ad or switch its service
 * off. The page polls each frame until AppConfig and the ad services are ready, then replaces its
 * status line with one row for each suitable ad. From then on the rows refresh themselves from the
 * AdData they share with the ad system. Rows of the same service are kept in step through a static
 * list of the enabled rows.
 */
#include "sdk/devtools/pages/ads/content_ads.h"

#include "engine/engine.h"
#include "platform/text/numbers.h"
#include "sdk/core/ads/ad_data.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"

namespace sdk {
namespace {

using engine::Color;

// Nothing once the ads are ready.
std::optional<std::string> DescribeWait() {
  // The first match wins, so trouble with AppConfig is reported before the state of the ad
  // services, which is looked at last.
  if (AppConfig::state() == AppConfig::STATE_LOADING) return "Loading AppConfig...";
  if (AppConfig::state() == AppConfig::STATE_FAILED) return "Failed to load AppConfig.";
  if (AppConfig::state() == AppConfig::STATE_DISABLED) return "AppConfig is disabled.";
  if (AdServices::state() == AdServices::STATE_DISABLED) return "Ad services are disabled.";
  if (AdServices::state() != AdServices::STATE_ENABLED) return "Loading ad services";
  return std::nullopt;
}

}  // namespace

void AdServiceData::OnCreate() {
  ad_state_button_image->GetComponent<engine::Button>()->OnClick.Add(this, [this] { ShowAd(); });
  disable_button_image->GetComponent<engine::Button>()->OnClick.Add(this, [this] { TogleAdService(); });
}

void AdServiceData::Init(std::shared_ptr<AdData> _ad) {
  // Has to come first, as both calls below read the ad through this member.
  ad_data = std::move(_ad);
  UpdateText();
  // Passes the current state back in to draw the switch. The drawing goes through adDataList, so
  // the row must be enabled by now to get its own caption.
  UpdateOtherButtons(ad_data->ad_service->state == AdService::STATE_ENABLED);
}

void AdServiceData::OnUpdate() {
  // Frames may pass before Init has handed over an ad.
  if (!ad_data) return;
  UpdateText();
  UpdateAdStateButton();
}

void AdServiceData::ShowAd() const {
  AdService& service = *ad_data->ad_service;
  // The service is asked only for a loaded ad. If it refuses, the active service and the location
  // stay as they were.
  if (ad_data->state != AdData::STATE_LOADED || !service.ShowAd(ad_data)) return;
  AdServices::active_service = &service;
  service.location_showing = ad_data->ad_location();
}

void AdServiceData::TogleAdService() const {
  UpdateOtherButtons(ad_data->ad_service->state == AdService::STATE_DISABLED);
}

void AdServiceData::UpdateOtherButtons(bool _enabled) const {
  ad_data->ad_service->state = _enabled ? AdService::STATE_ENABLED : AdService::STATE_DISABLED;
  // Several ads can share a service, so one click has to redraw each row with the same service_id.
  // Rows still without an ad are passed over.
  for (const engine::Ref<AdServiceData>& row : adDataList.Get()) {
    if (!row->ad_data || row->ad_data->ad_service->service_id != ad_data->ad_service->service_id) continue;
    row->disable_button_text->SetText(_enabled ? "Disable" : "Enable");
    row->disable_button_image->SetColor(_enabled ? Color::WHITE : Color{1, 0, 0, 1});
  }
}

void AdServiceData::UpdateText() const {
  const AdData& ad = *ad_data;
  // A negative maximum means no limit, and then both figures read "unlimited".
  const auto limited = [&](int _count) { return ad.max_attempts < 0 ? "unlimited" : std::to_string(_count); };
  std::string nextLoad = "0.00s";
  // Only an empty ad has a wait to show; a loading or loaded one keeps "0.00s".
  if (ad.state == AdData::STATE_EMPTY) {
    nextLoad = ad.CanLoadAd() ? platform::FormatDecimals(ad.preload_timeout.Seconds(), 2) + "s" : "next session";
  }
  // An attempt below zero counts as none used: with a maximum of 5, attempt -1 leaves 5 and
  // attempt 2 leaves 3.
  title_text->SetText(fmt::format("{}, type: {}, max load attempts: {}, loads left: {}, next load: {}.",
                                  ad.ad_service->title, ad.type, limited(ad.max_attempts),
                                  limited(ad.max_attempts - std::max(ad.attempt, 0)), nextLoad));
}

void AdServiceData::UpdateAdStateButton() const {
  // By AdData::State.
  constexpr std::pair<const char*, Color> LOOKS[] = {
      {"Empty", {1, 1, 1, 1}}, {"Loading", {1, 0.92156863f, 0.015686275f, 1}}, {"Loaded", {0, 1, 0, 1}}};
  // The state is the index, so the table needs an entry for every state, in the order of the enum.
  ad_state_button_text->SetText(LOOKS[ad_data->state].first);
  ad_state_button_image->SetColor(LOOKS[ad_data->state].second);
}

void ContentAds::UpdateInfo() const {
  consent_age_info->SetText(fmt::format("Age over kids protection limit: {}\nConsent to collect data: {}",
                                        platform::FormatBool(AdServices::age_over_kids_protection_limit()),
                                        platform::FormatBool(AdServices::consent_to_collect_data())));
}

void ContentAds::EnableAds() { AdServices::SetState(AdServices::STATE_LOADING_CONFIG); }

void ContentAds::OnFirstFrame() {
  enable_ads_button->OnClick.Add(this, [] { EnableAds(); });
  // OnUpdate writes its status into this clone and destroys it when the wait is over.
  loading_app_config = engine::Clone(status_template, scroll_panel);
}

void ContentAds::OnUpdate() {
  if (!waiting_for_app_config) return;
  if (const std::optional<std::string> status = DescribeWait()) return loading_app_config->SetText(*status);

  // Ends the polling, so the rows are created a single time.
  waiting_for_app_config = false;
  loading_app_config->GetObject().Destroy();
  UpdateInfo();
  if (!row_template) return;
  for (const std::shared_ptr<AdData>& ad : AdServices::unique_ads) {
    // Init reads the service without a check, so an ad that has none must be left out here.
    if (ad->ad_service && ad->ad_service->service_id != AdService::SERVICE_NO_FILL)
      engine::Clone(row_template, scroll_panel).Init(ad);
  }
}

}  // namespace sdk
