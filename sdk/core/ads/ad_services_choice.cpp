// Which placement gets a show request first, and when a forced ad is allowed.

#include "engine/core/random.h"
#include "sdk/core/ads/ad_services.h"

namespace sdk {
namespace {

using Placements = AdServices::Placements;

int NetworkOf(const std::shared_ptr<AdLocation>& _placement) { return _placement->ad->ad_network_id; }

// The draw is among all the candidates, whatever their priority.
void SwapDrawnToFront(Placements& _candidates) {
  // With fill rates 10, 30 and 60 the total is 100. A draw of 32768 gives a target of 50, the
  // running sum goes 10, 40, 100, and the third is chosen. If all rates are 0, the first candidate
  // stays in front.
  double total = 0;
  for (const auto& candidate : _candidates) total += candidate->fill_rate;
  const double target = total * engine::ServiceRandom::Range(0, 65535) / 65536;
  double reached = 0;
  for (auto& candidate : _candidates) {
    reached += candidate->fill_rate;
    if (target <= reached) return candidate.swap(_candidates.front());
  }
}

// The turn is used up even if the network then fails to show.
void SwapNextInTurnToFront(Placements& _candidates, std::vector<int>& _turns) {
  // With turns 3, 5 and candidates of networks 5 and 7, network 3 keeps its turn for later, 5
  // moves to the front and its turn is erased. Once no listed network is among the candidates, the
  // order stays as drawn.
  for (auto turn = _turns.begin(); turn != _turns.end(); ++turn) {
    const auto candidate = std::ranges::find(_candidates, *turn, NetworkOf);
    if (candidate == _candidates.end()) continue;
    candidate->swap(_candidates.front());
    _turns.erase(turn);
    return;
  }
}

}  // namespace

Placements AdServices::SelectLocations(const std::string& _keyword) {
  Placements candidates;
  std::ranges::copy_if(ad_locations, std::back_inserter(candidates),
                       [&](const auto& _placement) { return IsReadyAt(*_placement, _keyword); });
  // A lone candidate uses up no turn, and the calls to front() below need at least one.
  if (candidates.size() < 2) return candidates;

  // Lower numbers come first, and equal ones keep the order of the configuration.
  std::ranges::stable_sort(candidates, {}, &AdLocation::priority);
  SwapDrawnToFront(candidates);
  // The rotation is looked up by the type of the drawn candidate, and a network with a turn left
  // then displaces it.
  if (const auto turns = ad_priorities.find(candidates.front()->ad->type); turns != ad_priorities.end()) {
    SwapNextInTurnToFront(candidates, turns->second);
  }
  // The swaps above can move a no-fill placement off the end or even to the front. This puts such
  // placements last again without disturbing the order of the others.
  std::ranges::stable_partition(
      candidates, [](int _network) { return _network != AdService::SERVICE_NO_FILL; }, NetworkOf);
  return candidates;
}

bool AdServices::CanShowForcedAd(const std::string& _keyword) {
  // Exactly 0 still refuses, so right after Init the first Update has to take some time off before
  // a forced ad is allowed.
  if (_keyword == AdLocation::KEYWORD_BRANCH_END.getKeyword() && forced_location_branch_end_timeout >= 0) return false;
  return AdLocation::IsLocationForced(_keyword) && forced_ads_timeout < 0;
}

void AdServices::ResetForcedAdTimeout() {
  // With next_ad_delay at 90, a countdown at -5 goes to 90, while one at 200 stays at 200.
  forced_ads_timeout = std::max<engine::Duration>(forced_ads_timeout, next_ad_delay);
}

void AdServices::ResetForcedLocationBranchEndTimeout() {
  forced_location_branch_end_timeout =
      std::max<engine::Duration>(forced_location_branch_end_timeout, forced_location_delay);
}

}  // namespace sdk
