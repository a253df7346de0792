/*
 * Plays the children's ad network by answering Load and Play with events sent from deferred steps.
 * The set of loaded placements links the two: a filled load adds a format and id pair, and a play
 * removes it. An ad on screen reports back through callbacks bound to that same pair.
 */
#include "standins/ads/kids_safe_stand_in.h"

#include <fmt/format.h>

#include "standins/ads/ad_screen.h"

namespace standins {

using enum sdk::KidsSafeEvent;

void KidsSafeStandIn::Record(const std::string& _call, Format _format) {
  calls.Add(_call + (_format == Format::Video ? " video" : " interstitial"));
}

void KidsSafeStandIn::Load(Format _format, int _placementId) {
  Record(fmt::format("Load {}", _placementId), _format);
  // Availability is checked when the step runs. Two quick loads of one placement thus give Loaded,
  // then AlreadyLoaded.
  Later([=, this] {
    if (HasAdAvailable(_format, _placementId)) return Send(_format, _placementId, AlreadyLoaded);
    if (loadOutcome != LoadOutcome::Fills)
      return Send(_format, _placementId, loadOutcome == LoadOutcome::NoFill ? Empty : FailedToLoad);
    loaded.insert({_format, _placementId});
    Send(_format, _placementId, Loaded);
  });
}

void KidsSafeStandIn::Play(Format _format, int _placementId) {
  Record(fmt::format("Play {}", _placementId), _format);
  // The ad is taken at the call, so a second Play before the step finds none, and a failed show
  // still uses it up.
  const bool hasAd = loaded.erase({_format, _placementId}) > 0;
  Later([=, this] {
    const bool hasOpened = hasAd && !showsFail && TryOpen(_format, _placementId);
    Send(_format, _placementId, hasOpened ? Shown : FailedToShow);
  });
}

bool KidsSafeStandIn::TryOpen(Format _format, int _placementId) {
  const auto send = [&](sdk::KidsSafeEvent _event) {
    return engine::Callback<>(this, [=, this] { Send(_format, _placementId, _event); });
  };
  AdRequest request{
      .network = "Family Ads", .onClicked = send(Clicked), .onCompleted = send(Ended), .onClosed = send(Closed)};
  if (_format == Format::Video) {
    request.kind = AdRequest::Kind::RewardedVideo;
    request.closing = areVideosClosable ? AdRequest::Closing::AfterWarning : AdRequest::Closing::OnlyAtEnd;
  }
  return AdScreen::TryOpen(std::move(request));
}

}  // namespace standins
