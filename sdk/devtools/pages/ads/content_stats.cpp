/*
 * Writes the forced ads' timers and the counters of shown ads into labels, once per frame. The
 * labels start with a notice and get real figures when both AppConfig and the ad services are
 * ready. The timer button changes the shared AdServices values directly, so the next refresh shows
 * its effect.
 */
#include "sdk/devtools/pages/ads/content_stats.h"

#include "engine/engine.h"
#include "platform/text/numbers.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"

namespace sdk {
namespace {

std::string DescribeTimeout(engine::Duration _left) {
  if (!_left.IsPositive()) return "Ready To Show";
  const std::string text = platform::FormatDecimals(_left.Seconds(), 2);
  // Drops one leading zero: "0.75" becomes ".75", while "12.50" stays whole.
  return text.starts_with('0') ? text.substr(1) : text;
}

}  // namespace

void ContentStats::OnFirstFrame() {
  timers_button->OnClick.Add(this, &ContentStats::SetInterstitialTimer);
  // Fills the labels with the notice, as UpdateAdStats writes nothing before the ads are ready.
  ShowFigures(false);
}

void ContentStats::UpdateAdStats() const {
  if (AppConfig::state() == AppConfig::STATE_LOADED && AdServices::state() == AdServices::STATE_ENABLED)
    ShowFigures(true);
}

void ContentStats::ShowFigures(bool _areKnown) const {
  // Takes texts and numbers alike. The figure is worked out by the caller even when the notice is
  // shown instead.
  const auto show = [&](const engine::Ref<engine::Label>& _label, const char* _caption, const auto& _figure) {
    _label->SetText(_caption + (_areKnown ? fmt::to_string(_figure) : "AdServices Not Initialized"));
  };
  show(text_forced_ads_timeout, "Forced Ads Timeout: ", DescribeTimeout(AdServices::forced_ads_timeout));
  show(text_forced_ads_branch_end_timeout,
       "Forced Ads Branch End Timeout: ", DescribeTimeout(AdServices::forced_location_branch_end_timeout));
  show(text_interstitial_show_counter, "Interstitials Shown: ", AdServices::interstitials_shown);
  show(text_interstitial_video_show_counter, "Interstitial Videos Shown: ", AdServices::interstitial_videos_shown);
  show(text_rewarded_show_counter, "Rewarded Videos Shown: ", AdServices::rewarded_videos_shown);
  show(text_total_ads_shown_counter, "Total Ads Shown: ", AdServices::total_shown);
}

void ContentStats::SetInterstitialTimer() {
  shortened_timers = !shortened_timers;
  shortened_timers_text->SetText(shortened_timers ? "Restore Timers" : "Shorten Timers");
  // The old values are not kept anywhere here; restoring them is left to the ad system, which is
  // sent back to loading its configuration.
  if (!shortened_timers) return AdServices::SetState(AdServices::STATE_LOADING_CONFIG);

  AdServices::next_ad_delay = AdServices::forced_location_delay = 1;
  AdServices::forced_ads_timeout = AdServices::forced_location_branch_end_timeout = 5;
  AdServices::SetupTestAds();
}

}  // namespace sdk
