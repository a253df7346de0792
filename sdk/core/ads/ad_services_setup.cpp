// How the remote configuration becomes services, placements and units.

#include <fmt/format.h>

#include <climits>
#include <set>

#include "engine/core/log.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/ads/no_fill_wrapper.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/test_ads/test_ads_wrapper.h"

namespace sdk {
namespace {

using engine::Log;

std::shared_ptr<AdService> FindService(const std::vector<std::shared_ptr<AdService>>& _services, int _id) {
  const auto found = std::ranges::find(_services, _id, &AdService::service_id);
  return found != _services.end() ? *found : nullptr;
}

// Recurses to the innermost cause. rethrow_if_nested does nothing when no exception is nested, and
// that ends the recursion.
void LogInnerExceptions(const std::exception& _error) {
  try {
    std::rethrow_if_nested(_error);
  } catch (const std::exception& _inner) {
    Log::Info(fmt::format("Inner Exception: {}", _inner.what()));
    LogInnerExceptions(_inner);
  }
}

void StartNetwork(const AppConfigAdNetwork& _network) {
  if (!_network.settings.enabled) return;
  if (PrivacySettings::age_over_kids_protection_limit() && !_network.settings.allow_no_comp) return;
  const std::shared_ptr<AdService> started = FindService(AdServices::ad_services, _network.ad_network_id);
  const std::shared_ptr<AdService> registered =
      FindService(AdServices::unintialized_ad_services, _network.ad_network_id);
  // The registered instance is preferred, and a running one that is no longer registered is still
  // found.
  const std::shared_ptr<AdService> service = registered ? registered : started;
  if (!service) return;

  // Set before Init, so that the network starts with its data in place. A network that already
  // runs gets the new values on a restart too, but is not initialized a second time.
  service->SetData(_network);
  service->SetAdImpressionRate(AdServices::GetAdImpressionRate(AppConfig::info().country, _network.ad_network_id));
  if (started) return;
  try {
    service->LogSDKVersions();
    service->Init();
    // Reached only if Init did not throw. A failed network is thus missing from ad_services,
    // BindUnitsToTheirNetworks drops its units, and a later restart tries it again.
    AdServices::ad_services.push_back(service);
  } catch (const std::exception& _error) {
    Log::Info(fmt::format("Failed to add ad service ID: {} with error: {}", _network.title, _error.what()));
    LogInnerExceptions(_error);
  }
}

// The placement is listed at once but has no unit yet. The caller must set `ad` before anything
// reads ad_locations, since the readers dereference it unchecked.
std::shared_ptr<AdLocation> AddPlacement(const AppConfigLocation& _location, const AppConfigAd& _entry) {
  return AdServices::ad_locations.emplace_back(
      std::make_shared<AdLocation>(AdLocation{.keyword = AdLocationKeyword(_location.keyword),
                                              .location_id = _location.location_id,
                                              .campaign_id = _entry.campaign_id,
                                              .ad_id = _entry.ad_id,
                                              .fill_rate = static_cast<double>(_entry.fill_rate),
                                              .priority = _entry.priority}));
}

// Placements with the same network, key and type share one unit.
std::shared_ptr<AdData> FindOrAddUnit(const AppConfigAd& _entry) {
  // On a restart this also finds the units from before, so what they have loaded stays in use.
  // key_no_comp is not compared: the entry that created the unit decides it.
  for (const auto& ad : AdServices::unique_ads) {
    if (ad->ad_network_id == _entry.ad_network_id && ad->key == _entry.key && ad->type == _entry.type) return ad;
  }
  return AdServices::unique_ads.emplace_back(
      std::make_shared<AdData>(_entry.ad_network_id, _entry.key, _entry.key_no_comp, _entry.type, nullptr));
}

void AddConfiguredPlacements() {
  for (const AppConfigLocation& location : AppConfig::ads()) {
    for (const AppConfigAd& entry : location.ad) {
      if (!entry.enabled) continue;
      const std::shared_ptr<AdLocation> placement = AddPlacement(location, entry);
      placement->ad = FindOrAddUnit(entry);
      // A shared unit ends up with the last of its placements here; TryShow sets the right one
      // before each show.
      placement->ad->UpdateAdLocation(placement);
    }
  }
}

// Links both ways: the unit learns its service, and the service lists the unit.
void Bind(const std::shared_ptr<AdData>& _ad, AdService& _service) {
  _ad->SetAdService(_service);
  _service.ads.push_back(_ad);
}

// Units whose network did not start are dropped, with their placements.
void BindUnitsToTheirNetworks() {
  // Bind only appends, so without this a restart would list the surviving units twice.
  for (const auto& service : AdServices::ad_services) service->ads.clear();
  for (const auto& ad : AdServices::unique_ads) {
    // Cleared first, because a null service afterwards is the mark by which the two erasures below
    // drop units and placements.
    ad->ad_service = nullptr;
    if (const auto service = FindService(AdServices::ad_services, ad->ad_network_id)) Bind(ad, *service);
  }
  std::erase_if(AdServices::unique_ads, [](const auto& _ad) { return !_ad->ad_service; });
  // Each placement shares ownership of its unit, so the unit can still be read here after it has
  // left unique_ads.
  std::erase_if(AdServices::ad_locations, [](const auto& _placement) { return !_placement->ad->ad_service; });
}

// A restart keeps the networks and what they have loaded, and builds the rest anew.
void ForgetPlacements() {
  AdServices::ad_locations.clear();
  // ReadAppConfig makes no-fill units and their service anew each time, so old ones would pile up.
  std::erase_if(AdServices::unique_ads,
                [](const auto& _ad) { return _ad->ad_network_id == AdService::SERVICE_NO_FILL; });
  std::erase_if(AdServices::ad_services,
                [](const auto& _service) { return _service->service_id == AdService::SERVICE_NO_FILL; });
}

}  // namespace

// Called by Update on every frame until the state changes. The steps depend on their order: old
// placements go first, networks start next, placements and units follow, and only then can units
// be bound to the networks that really started.
void AdServices::ReadAppConfig() {
  // Returning here leaves the state as it is, so the blockers are asked again on the next frame.
  // The check comes before ad_services_initialized is set, so a blocked attempt does not count as
  // the first start.
  if (std::ranges::any_of(initBlockers, [](const auto& _blocker) { return _blocker && _blocker->ShouldBlock(); }))
    return;
  const bool isRestart = std::exchange(ad_services_initialized, true);
  Log::Info(fmt::format("Initializing AdServices with age over {}, age {}, data {}",
                        platform::FormatBool(age_over_kids_protection_limit()), user_age(),
                        platform::FormatBool(consent_to_collect_data())));
  const AppConfigSettings& settings = AppConfig::SettingsOrDefaults();
  if (!settings.ads_enabled) return SetState(STATE_DISABLED);

  // A restart gives no turn of the rotation back.
  if (!isRestart) {
    for (const AppConfigAdPriorities& entry : settings.ad_priorities) ad_priorities[entry.type] = entry.ad_networks;
  }
  ForgetPlacements();
  for (const AppConfigAdNetwork& network : AppConfig::ad_networks()) StartNetwork(network);
  AddConfiguredPlacements();
  BindUnitsToTheirNetworks();

  // Assigned outright, unlike in the Reset methods, so a restart can also shorten a wait.
  forced_ads_timeout = settings.first_ad_delay;
  next_ad_delay = settings.next_ad_delay;
  forced_location_delay = settings.forced_video_ad_interval;
  forced_location_branch_end_timeout = settings.forced_video_ad_interval;

  // Tested before the no-fill units are added, since with those the list could be non-empty
  // without a single real network. The state can already be STATE_DISABLED here if something
  // switched the system off while the networks started.
  if (unique_ads.empty() || currentState == STATE_DISABLED) return SetState(STATE_DISABLED);
  AddNoFillAds();
  Log::Info("AdServices.ReadAppConfig 3");
  SetState(STATE_ENABLED);
}

// Gives each location whose first entry is of a full-screen type one extra placement that is ready
// from the start. It has a unit of its own, not a shared one, and takes the type of that first
// entry.
void AdServices::AddNoFillAds() {
  const auto service = std::make_shared<NoFillWrapper>();
  for (const AppConfigLocation& location : AppConfig::ads()) {
    if (location.ad.empty() || !AdData::IsFullScreenType(location.ad.front().type)) continue;
    const std::shared_ptr<AdLocation> placement = AddPlacement(location, location.ad.front());
    // The highest possible number sorts it behind the others. The fill rate copied from the first
    // entry still counts in the draw, which is why SelectLocations also moves no-fill to the end.
    placement->priority = INT_MAX;
    placement->ad = std::make_shared<AdData>(AdService::SERVICE_NO_FILL, "", "", location.ad.front().type, placement);
    // There is nothing to fetch, so the unit is marked as loaded at once.
    placement->ad->SetLoaded();
    Bind(placement->ad, *service);
    unique_ads.push_back(placement->ad);
  }
  ad_services.push_back(service);
}

void AdServices::SetupTestAds() {
  // Emptied so that FindOrAddUnit has no earlier unit to reuse and creates fresh ones.
  unique_ads.clear();
  ad_services.push_back(std::make_shared<TestAdsWrapper>());
  ad_services.back()->Init();
  AddConfiguredPlacements();

  std::set<std::string> types;
  // The loop walks over the old list while unique_ads is refilled. From units of types video,
  // static and video, the first two are kept.
  for (const auto& ad : std::exchange(unique_ads, {})) {
    if (!types.insert(ad->type).second) continue;
    unique_ads.push_back(ad);
    // The test service comes last, so it is the one that keeps the unit.
    for (const auto& service : ad_services) Bind(ad, *service);
  }
}

// The first record naming the country is returned at once, even if an "all" record came before it;
// otherwise the first "all" record is used. The result is empty if neither exists for this
// service.
std::optional<AppConfigAdImpressionRate> AdServices::GetAdImpressionRate(const std::string& _country, int _serviceId) {
  std::optional<AppConfigAdImpressionRate> forAll;
  for (const auto& network : AppConfig::SettingsOrDefaults().ad_rates_by_ad_network) {
    if (network.ad_service_id != _serviceId) continue;
    for (const AppConfigAdImpressionRate& rate : network.rates_by_country) {
      const std::string countries = platform::ToLower(rate.country);
      // A record may name several countries: "US;CA" matches "ca", since both sides are
      // lowercased. Whole entries are compared, not parts of them.
      if (std::ranges::count(platform::SplitNonEmpty(countries, ";"), platform::ToLower(_country)) > 0) return rate;
      if (!forAll && countries == "all") forAll = rate;
    }
  }
  return forAll;
}

}  // namespace sdk
