#include "standins/ads/house_ads_stand_in.h"

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "sdk/core/runtime/named_messages.h"
#include "standins/ads/ad_screen.h"
#include "standins/ads/ad_strip.h"

namespace standins {
namespace {

using sdk::AdData;
using sdk::QuorAdsEvent;

constexpr char CONVERSION_MODEL[] = "standins/conversion_model.json";

constexpr std::pair<std::string_view, AdRequest::Kind> KINDS[] = {
    {AdData::TYPE_INTERSTITIAL_VIDEO, AdRequest::Kind::Video},
    {AdData::TYPE_VIDEO, AdRequest::Kind::RewardedVideo},
    {AdData::TYPE_PLAYABLE, AdRequest::Kind::Playable}};

// The type under which a format's ads are kept.
std::string StockOf(const sdk::HouseAdFormat& _format) {
  return _format.SharesAdsWith(AdData::TYPE_VIDEO) ? AdData::TYPE_VIDEO : _format.type;
}

}  // namespace

HouseAdsStandIn::HouseAdsStandIn()
    : conversionModelJson(
          platform::TryReadFile(engine::ContentFiles::Find(CONVERSION_MODEL).value_or("")).value_or("")) {}

void HouseAdsStandIn::Register(const std::string& _object, QuorAdsEvent::eventId _first, Methods _methods) {
  objectName = _object;
  std::ranges::copy(_methods, methods.begin() + _first);
}

void HouseAdsStandIn::setStaticEvents(const std::string& _object, Methods _methods) {
  Register(_object, sdk::INTERSTITIAL_EVENTS.first, _methods);
}

void HouseAdsStandIn::setVideoInterstitialEvents(const std::string& _object, Methods _methods) {
  Register(_object, sdk::INTERSTITIAL_VIDEO_EVENTS.first, _methods);
}

void HouseAdsStandIn::setVideoEvents(const std::string& _object, Methods _methods) {
  Register(_object, sdk::REWARDED_VIDEO_EVENTS.first, _methods);
}

void HouseAdsStandIn::setPlayableEvents(const std::string& _object, Methods _methods) {
  Register(_object, sdk::PLAYABLE_EVENTS.first, _methods);
}

void HouseAdsStandIn::setPanelEvents(const std::string& _object, Methods _methods) {
  Register(_object, sdk::PANEL_EVENTS.first, _methods);
}

void HouseAdsStandIn::setProductionAppIdRequest(const std::string& _object, std::string_view _method) {
  Register(_object, QuorAdsEvent::PODUCTION_APP_ID_REQUEST, {&_method, 1});
}

void HouseAdsStandIn::setConversionModelUpdate(const std::string& _object, std::string_view _method) {
  Register(_object, QuorAdsEvent::CONVERSION_MODEL_UPDATE, {&_method, 1});
}

void HouseAdsStandIn::setLoggedMessageEvent(const std::string& _object, std::string_view _method) {
  Register(_object, QuorAdsEvent::LOGGED_MESSAGE, {&_method, 1});
}

void HouseAdsStandIn::loadInterstitial() { Load(AdData::TYPE_INTERSTITIAL); }
void HouseAdsStandIn::showInterstitial() { Show(AdData::TYPE_INTERSTITIAL, false); }
void HouseAdsStandIn::showCachedInterstitial() { Show(AdData::TYPE_INTERSTITIAL, true); }
void HouseAdsStandIn::loadInterstitialVideo() { Load(AdData::TYPE_INTERSTITIAL_VIDEO); }
void HouseAdsStandIn::showInterstitialVideo() { Show(AdData::TYPE_INTERSTITIAL_VIDEO, false); }
void HouseAdsStandIn::showCachedInterstitialVideo() { Show(AdData::TYPE_INTERSTITIAL_VIDEO, true); }
void HouseAdsStandIn::loadRewardedVideo() { Load(AdData::TYPE_VIDEO); }
void HouseAdsStandIn::showRewardedVideo() { Show(AdData::TYPE_VIDEO, false); }
void HouseAdsStandIn::showCachedRewardedVideo() { Show(AdData::TYPE_VIDEO, true); }
void HouseAdsStandIn::loadPlayable() { Load(AdData::TYPE_PLAYABLE); }
void HouseAdsStandIn::showPlayable() { Show(AdData::TYPE_PLAYABLE, false); }
void HouseAdsStandIn::showCachedPlayable() { Show(AdData::TYPE_PLAYABLE, true); }
void HouseAdsStandIn::loadPanel() { Load(AdData::TYPE_PANEL); }

#define X(Operation, method, Type, key)            \
  void HouseAdsStandIn::method(Type _value) {      \
    calls.Add(fmt::format(#method " {}", _value)); \
    settings.key = _value;                         \
  }
HOUSE_AD_SETTINGS(X)
#undef X

void HouseAdsStandIn::Send(QuorAdsEvent::eventId _event, const std::string& _text) const {
  sdk::SendNamedMessage(objectName, methods[_event], _text);
}

void HouseAdsStandIn::Report(const Format& _format, Outcome _outcome, const std::string& _text) const {
  if (const auto event = _format.EventOf(_outcome)) Send(*event, _text);
}

void HouseAdsStandIn::init() {
  calls.Add("init");
  Later([this] {
    Send(QuorAdsEvent::PODUCTION_APP_ID_REQUEST);
    Send(QuorAdsEvent::CONVERSION_MODEL_UPDATE);
  });
  if (settings.quor_ads_debug_enabled) print("Engine", "started in debug mode");
}

bool HouseAdsStandIn::IsAutoCached(const Format& _format) const {
  if (_format.IsPanel()) return settings.quor_ads_auto_cache_panel_enabled;
  return _format.SharesAdsWith(AdData::TYPE_VIDEO) ? settings.quor_ads_auto_cache_video_enabled
                                                   : settings.quor_ads_auto_cache_static_enabled;
}

void HouseAdsStandIn::Load(const char* _type) {
  calls.Add(fmt::format("load {}", _type));
  Later([this, &format = *Format::Find(_type)] {
    if (loadOutcome == LoadOutcome::NoFill) return Report(format, Outcome::NoFill);
    if (loadOutcome == LoadOutcome::Fails) return Report(format, Outcome::Error, "CONNECTION_ERROR");
    loaded.insert(StockOf(format));
    Report(format, Outcome::Loaded);
    if (IsAutoCached(format) && cached.insert(StockOf(format)).second) Report(format, Outcome::Cached);
  });
}

void HouseAdsStandIn::Show(const char* _type, bool _fromCache) {
  calls.Add(fmt::format("show {}{}", _fromCache ? "cached " : "", _type));
  const Format& format = *Format::Find(_type);
  const bool hasAd = _fromCache ? cached.contains(StockOf(format)) : loaded.erase(StockOf(format)) > 0;
  Later([this, &format, hasAd] {
    if (hasAd && !showsFail && TryOpen(format)) return Report(format, Outcome::Opened);
    Report(format, Outcome::Error, hasAd ? "DISPLAY_ERROR" : "NO_AD_ERROR");
  });
}

bool HouseAdsStandIn::TryOpen(const Format& _format) {
  const auto report = [&](Outcome _outcome) {
    return engine::Callback<>(this, [this, &_format, _outcome] { Report(_format, _outcome); });
  };
  AdRequest request{.network = "House Ads",
                    .onClicked = report(Outcome::Clicked),
                    .onCompleted = report(Outcome::Completed),
                    .onClosed = report(Outcome::Closed)};
  for (const auto& [type, kind] : KINDS) {
    if (type == _format.type) request.kind = kind;
  }
  if (_format.SharesAdsWith(AdData::TYPE_VIDEO) && !settings.quor_ads_closable_video_enabled)
    request.closing = AdRequest::Closing::OnlyAtEnd;
  if (request.kind == AdRequest::Kind::Video && settings.quor_ads_video_interstitial_duration > 0)
    request.seconds = static_cast<float>(settings.quor_ads_video_interstitial_duration);
  return AdScreen::TryOpen(std::move(request));
}

void HouseAdsStandIn::showPanel(bool _animated, sdk::AdOffset _offset) {
  calls.Add(fmt::format("showPanel {} {} {}", _animated, _offset.x, _offset.y));
  Later([this, _offset] {
    if (showsFail || !loaded.contains(AdData::TYPE_PANEL)) return Send(QuorAdsEvent::PANEL_ERROR, "NO_AD_ERROR");
    ClosePanel();
    panel = AdStrip::Open("panel", {this, [this] { Send(QuorAdsEvent::PANEL_CLICK); }});
    engine::UiTransform& frame = panel->GetFrame();
    frame.SetAnchoredPosition(frame.GetAnchoredPosition() + engine::Vec2(_offset.x, _offset.y));
    Send(QuorAdsEvent::PANEL_SHOW);
  });
}

void HouseAdsStandIn::hidePanel(bool _animated) {
  calls.Add(fmt::format("hidePanel {}", _animated));
  // Behind any show that is still on its way.
  Later([this] { ClosePanel(); });
}

void HouseAdsStandIn::ClosePanel() {
  if (panel) panel->GetObject().DestroyNow();
}

void HouseAdsStandIn::addFilter(const std::string& _filter) {
  if (std::ranges::count(filters, _filter) == 0) filters.push_back(_filter);
}

void HouseAdsStandIn::print(const std::string& _tag, const std::string& _message) {
  Later([this, line = fmt::format("{}: {}", _tag, _message)] { Send(QuorAdsEvent::LOGGED_MESSAGE, line); });
}

}  // namespace standins
