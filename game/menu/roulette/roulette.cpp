/*
 * Runs a spin of the wheel from the deal to the report of what was won. PrepareRulette has to come
 * first, because it sets up the rings, fills their pockets and stores the callback that ends the
 * spin. Spin gives both rings the same handler, and the last ring to stop leads to CompleteSpin,
 * directly or by way of the animation.
 */
#include "game/menu/roulette/roulette.h"

#include "engine/ui/controls/button.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes {

void Roulette::OnCreate() {
  spinButton->OnClick.Add(this, &Roulette::Spin);
  stopButton->OnClick.Add(this, &Roulette::Stop);
}

bool Roulette::PrepareRulette(const RewardList& _rewardsPool, Callback<const RewardList&> _onSpinCompleted) {
  if (_rewardsPool.empty()) {
    Logger::LogError("Roulette has no rewards to spin for", GetObject());
    return false;
  }
  TryInit();
  SetButtons(true, false);
  onSpinCompleted = std::move(_onSpinCompleted);
  outerRing->SetRewards(_rewardsPool, 0);
  // The inner ring carries on in the pool where the outer one left off: after 8 outer pockets and
  // with a pool of 3, it begins at entry 8 % 3 = 2.
  innerRing->SetRewards(_rewardsPool, outerRing->GetPocketsAmount());
  return true;
}

void Roulette::Spin() {
  AudioManager::PostEvent(_spinStartSFX);
  SetButtons(false, true);
  for (const auto& ring : {outerRing, innerRing})
    ring->StartSpinning(originalSpeed, damper, {this, &Roulette::OnStoppedSpinning});
}

void Roulette::Stop() {
  for (const auto& ring : {outerRing, innerRing}) ring->StopSpinning();
  // The stop button stays in view but goes dead, so a second tap cannot multiply the damping
  // again.
  SetButtons(false, false);
}

void Roulette::TryInit() {
  if (std::exchange(isInitialized, true)) return;
  outerRing->Initialize(pocketWidthInAngles, needleAngles, false);
  innerRing->Initialize(pocketWidthInAngles, needleAngles, true);
}

void Roulette::SetButtons(bool _isSpinShown, bool _canStop) {
  spinButton->GetObject().SetActive(_isSpinShown);
  stopButton->GetObject().SetActive(!_isSpinShown);
  stopButton->SetInteractable(_canStop);
}

void Roulette::OnStoppedSpinning() {
  // Called once by each ring, so the first call finds the other still turning and leaves.
  if (outerRing->IsSpinning() || innerRing->IsSpinning()) return;
  Logger::Log("ALL RINGS Stopped Spinning");
  AudioManager::PostEvent(_spinFinishedSFX);
  SetButtons(false, false);
  if (!useShowRewardsAnimation) return CompleteSpin();
  showRewardsAnimation.PlayRewardsScaleAnimation(GetSelectedPockets(), {this, &Roulette::CompleteSpin});
}

void Roulette::CompleteSpin() {
  RewardList won;
  for (const auto& pocket : GetSelectedPockets()) won.push_back(pocket->GetRewardData());
  outerRing->ResetSelected();
  innerRing->ResetSelected();
  onSpinCompleted(won);
}

RoulettePockets Roulette::GetSelectedPockets() const {
  RoulettePockets pockets = innerRing->GetSelected();
  std::ranges::copy(outerRing->GetSelected(), std::back_inserter(pockets));
  return pockets;
}

}  // namespace Prototypes
