/*
 * Declares a page that redraws its figures each frame and keeps a single flag of its own, for the
 * timer switch.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace sdk {

// The "Stats" tab: the forced ads' timers and the counts of shown ads, and a switch to short timers and test ads.
class ContentStats : public engine::Component {
 public:
  // Flips between short and configured timers, so calling it twice asks for the configured ones
  // again.
  void SetInterstitialTimer();
  // Leaves the labels alone while AppConfig or the ad services are not ready, so they keep their
  // last text.
  void UpdateAdStats() const;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override { UpdateAdStats(); }
  // With false, every label gets the notice in place of its figure.
  void ShowFigures(bool _areKnown) const;

  engine::Ref<engine::Label> text_forced_ads_timeout;
  engine::Ref<engine::Label> text_forced_ads_branch_end_timeout;
  engine::Ref<engine::Label> text_interstitial_show_counter;
  engine::Ref<engine::Label> text_interstitial_video_show_counter;
  engine::Ref<engine::Label> text_rewarded_show_counter;
  engine::Ref<engine::Label> text_total_ads_shown_counter;
  engine::Ref<engine::Button> timers_button;
  engine::Ref<engine::Label> shortened_timers_text;
  // Not saved, so a new page starts with the switch off.
  bool shortened_timers = false;
  BOOST_DESCRIBE_CLASS(ContentStats, (engine::Component), (), (),
                       (text_forced_ads_timeout, text_forced_ads_branch_end_timeout, text_interstitial_show_counter,
                        text_interstitial_video_show_counter, text_rewarded_show_counter, text_total_ads_shown_counter,
                        timers_button, shortened_timers_text))
};

}  // namespace sdk
