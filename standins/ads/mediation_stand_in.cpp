/*
 * Simulates ad mediation: calls are journaled at once, while their results arrive as events from
 * deferred steps. Interstitials and rewarded videos share one path, Load, Show, TryOpen and
 * SendImpression, and a Format record supplies what differs. A load sets the format's flag and a
 * show takes it. Banners have a path of their own, with a strip that is replaced on each filled
 * load and a hidden flag that outlives it.
 */
#include "standins/ads/mediation_stand_in.h"

#include <fmt/format.h>

#include "sdk/core/runtime/waits.h"
#include "standins/ads/ad_screen.h"
#include "standins/ads/ad_strip.h"

namespace standins {

using sdk::MediationEvent;
using enum sdk::MediationEvent;

// Deferred steps and ad callbacks capture a Format by reference, so each one must live as long as
// the program, as the two static constants do.
struct MediationStandIn::Format {
  const char* name;
  AdRequest::Kind kind;
  double revenue;
  // Points to the member flag of the format, so that shared code can read and set hasInterstitial
  // or hasRewarded without branching.
  bool MediationStandIn::*hasAd;
  MediationEvent ready, loadFailed, opened, showFailed, clicked, closed;
};

const MediationStandIn::Format MediationStandIn::INTERSTITIAL{"interstitial",
                                                              AdRequest::Kind::Static,
                                                              0.006,
                                                              &MediationStandIn::hasInterstitial,
                                                              InterstitialReady,
                                                              InterstitialLoadFailed,
                                                              InterstitialOpened,
                                                              InterstitialShowFailed,
                                                              InterstitialClicked,
                                                              InterstitialClosed};
const MediationStandIn::Format MediationStandIn::REWARDED{"rewarded_video", AdRequest::Kind::RewardedVideo,
                                                          0.0125,           &MediationStandIn::hasRewarded,
                                                          RewardedReady,    RewardedLoadFailed,
                                                          RewardedOpened,   RewardedShowFailed,
                                                          RewardedClicked,  RewardedClosed};

void MediationStandIn::Init(const std::string& _appKey) {
  calls.Add("Init");
  appKey = _appKey;
  Later([this] {
    OnInitializationCompleted.Raise();
    // The segment is read when the step runs, so one set just after Init still counts. A newUser
    // value other than "1" gives "regulars".
    OnSegmentReceived.Raise(segment.customs["newUser"] == "1" ? "newcomers" : "regulars");
  });
}

// Raises the failure event itself, so a caller that gets false only has to return.
bool MediationStandIn::Fills(MediationEvent _failure) const {
  if (loadOutcome == LoadOutcome::NoFill) OnAdEvent.Raise(_failure, {NO_FILL_CODE, "No network had an ad"});
  if (loadOutcome == LoadOutcome::Fails) OnAdEvent.Raise(_failure, {FAILURE_CODE, "The auction could not be reached"});
  return loadOutcome == LoadOutcome::Fills;
}

void MediationStandIn::Load(const Format& _format) {
  calls.Add(fmt::format("Load {}", _format.name));
  Later([this, &_format] {
    if (!Fills(_format.loadFailed)) return;
    // Set before the ready event, so that a listener asking at once whether an ad is ready hears
    // yes.
    this->*_format.hasAd = true;
    Send(_format.ready);
  });
}

void MediationStandIn::Show(const Format& _format, const std::string& _placement) {
  calls.Add(fmt::format("Show {} {}", _format.name, _placement));
  // The flag is cleared at the call, not in the step. After one load, two quick shows therefore
  // give one opened ad and one showFailed, and a scripted failure also spends the ad.
  Later([this, &_format, _placement, hasAd = std::exchange(this->*_format.hasAd, false)] {
    if (!hasAd || showsFail || !TryOpen(_format))
      return OnAdEvent.Raise(_format.showFailed, {FAILURE_CODE, "The ad could not be shown"});
    Send(_format.opened);
    // Compares addresses, as INTERSTITIAL is a single object. Only interstitials have this second
    // event.
    if (&_format == &INTERSTITIAL) Send(InterstitialShowSucceeded);
    if (!impressionDelay) return;
    // With a delay of 0 the impression is sent right here, after the opened event; with 2.5 it
    // waits that many real seconds.
    const engine::Callback<> send(this, [this, &_format, _placement] { SendImpression(_format, _placement); });
    *impressionDelay > 0 ? sdk::WhenDone(sdk::RealTimeDelay(*impressionDelay), send) : send();
  });
}

bool MediationStandIn::TryOpen(const Format& _format) {
  // With rewardDelayFrames at 0 the reward is sent on completion. With 3, completion only marks it
  // as owed; closing then sends the closed event, clears the mark and starts a countdown of three
  // deferred steps. A video closed before completion leaves nothing owed.
  const auto onCompleted = [this] {
    isRewardOwed = rewardDelayFrames > 0;
    if (!isRewardOwed) Send(RewardedGranted);
  };
  const auto onClosed = [this, &_format] {
    Send(_format.closed);
    if (std::exchange(isRewardOwed, false)) SendAfterFrames(RewardedGranted, rewardDelayFrames);
  };
  return AdScreen::TryOpen({.kind = _format.kind,
                            .network = "Ad Exchange",
                            .onClicked = {this, [this, &_format] { Send(_format.clicked); }},
                            .onCompleted = {this, onCompleted},
                            .onClosed = {this, onClosed}});
}

// Each deferred step lowers the count by one; at zero or below the event is sent within the call.
void MediationStandIn::SendAfterFrames(MediationEvent _event, int _frames) {
  if (_frames <= 0) return Send(_event);
  Later([=, this] { SendAfterFrames(_event, _frames - 1); });
}

void MediationStandIn::SendImpression(const Format& _format, const std::string& _placement) {
  OnImpressionDataReady.Raise({.auctionId = fmt::format("auction-{}", ++auctions),
                               .placement = _placement,
                               .adNetwork = "network_a",
                               .instanceId = "1",
                               .instanceName = "Bidding",
                               .adUnit = _format.name,
                               .revenue = _format.revenue});
}

void MediationStandIn::LoadBanner(BannerSize _size, BannerPosition _position) {
  calls.Add("Load banner");
  // Cleared at the call rather than in the step, so a hide that comes between the two is kept and
  // the new strip starts inactive.
  isBannerHidden = false;
  Later([=, this] {
    if (!Fills(BannerLoadFailed)) return;
    // Reached only on a fill, so a failed load leaves the earlier strip in place.
    if (banner) banner->GetObject().DestroyNow();
    banner = AdStrip::Open("banner", {this, [this] { Send(BannerClicked); }});

    engine::UiTransform& frame = banner->GetFrame();
    // The edge is 1 for the top and 0 for the bottom. Used as anchor and as pivot, it makes the
    // strip grow inward from the screen's edge. A Smart banner spans 0 to 1 of the width, the
    // others 0.06 to 0.94.
    const float edge = _position == BannerPosition::Top ? 1 : 0;
    const float reach = _size == BannerSize::Smart ? 0.5f : 0.44f;
    frame.SetAnchors({0.5f - reach, edge}, {0.5f + reach, edge});
    frame.SetPivot({0.5f, edge});
    frame.SetSizeDelta({0, _size == BannerSize::Large ? 260 : 160});
    banner->GetObject().SetActive(!isBannerHidden);
    Send(BannerLoaded);
  });
}

void MediationStandIn::SetBannerHidden(bool _isHidden) {
  calls.Add(_isHidden ? "Hide banner" : "Display banner");
  // The wish is stored even without a banner, for a pending load to apply. Repeating the current
  // state raises no event.
  if (std::exchange(isBannerHidden, _isHidden) == _isHidden || !banner) return;
  banner->GetObject().SetActive(!_isHidden);
  SendAfterFrames(_isHidden ? BannerClosed : BannerShown, 1);
}

}  // namespace standins
