/*
 * Turns a ring of pockets and slows it to a halt. Initialize gathers and numbers the pockets, so
 * it must run before SetRewards. After StartSpinning, OnUpdate brakes and rotates until the speed
 * is zero, then keeps the selected pockets and calls back.
 */
#include "game/menu/roulette/roulette_ring.h"

#include "engine/core/random.h"

namespace Prototypes {

namespace {

float Vary(float _value) {
  return _value * Random::Range(1 - RouletteRing::RANDOMISATION_FACTOR, 1 + RouletteRing::RANDOMISATION_FACTOR);
}

}  // namespace

void RouletteRing::Initialize(float _pocketWidth, const std::vector<float>& _needleAngles, bool _rotated) {
  roulettePockets = GetComponentsInChildren<RoulettePocket>(Search::IncludeInactive);
  int id = 0;
  for (const auto& pocket : roulettePockets) pocket->Initialize(id++, _pocketWidth, _needleAngles);
  angle = 0;
  Rotate(_rotated ? _pocketWidth / 2 : 0);
}

void RouletteRing::SetRewards(const RewardList& _pool, size_t _first) {
  // The pool must not be empty, as its size is the divisor; Roulette checks this beforehand.
  for (const auto& pocket : roulettePockets) pocket->SetRewardData(_pool[_first++ % _pool.size()]);
}

void RouletteRing::StartSpinning(float _speed, float _damping, Callback<> _onStoppedSpinning) {
  currentSpeed = Vary(_speed);
  damping = Vary(_damping);
  OnStoppedSpinning = std::move(_onStoppedSpinning);
  isSpinning = true;
}

void RouletteRing::OnUpdate() {
  if (!isSpinning) return;
  currentSpeed = std::max(currentSpeed - damping * Time::Delta(), 0.0f);
  Rotate((rotationDirection == RotationDirection::Clockwise ? -1 : 1) * currentSpeed * Time::Delta());
  if (currentSpeed > 0) return;

  // Cleared before the callback, because Roulette asks both rings whether they still spin.
  isSpinning = false;
  selectedPockets = roulettePockets;
  std::erase_if(selectedPockets, [](const auto& _pocket) { return !_pocket->IsSelected(); });
  std::exchange(OnStoppedSpinning, nullptr)();
}

void RouletteRing::Rotate(float _degrees) {
  // Unlike std::fmod, glm::mod gives no negative result for a positive divisor: 10 turned by -30
  // becomes 340, not -20.
  angle = glm::mod(angle + _degrees, 360.0f);
  GetTransform().SetLocalRotation(Euler(0, 0, angle));
  for (const auto& pocket : roulettePockets) pocket->UpdateAngle(angle);
}

}  // namespace Prototypes
