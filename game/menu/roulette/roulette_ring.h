#pragma once

#include <vector>

#include "game/menu/roulette/roulette_pocket.h"

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(RotationDirection, Clockwise, CounterClockwise)

// One ring of a wheel. Its pockets are its children, laid out anticlockwise from the top in their order.
class RouletteRing : public Component {
 public:
  static constexpr float RANDOMISATION_FACTOR = 0.05f;
  static constexpr float STOP_STRENGTH = 3;

  // A rotated ring starts half a pocket on.
  void Initialize(float _pocketWidth, const std::vector<float>& _needleAngles, bool _rotated);
  // Goes round and round the pool, from its entry `_first`.
  void SetRewards(const RewardList& _pool, size_t _first);
  size_t GetPocketsAmount() const { return roulettePockets.size(); }

  // Both numbers are varied a little.
  void StartSpinning(float _speed, float _damping, Callback<> _onStoppedSpinning);
  // Brakes harder.
  void StopSpinning() { damping *= STOP_STRENGTH; }
  bool IsSpinning() const { return isSpinning; }
  // Those that were under a needle when it stopped.
  const RoulettePockets& GetSelected() const { return selectedPockets; }
  void ResetSelected() { selectedPockets.clear(); }

 private:
  void OnUpdate() override;
  // Anticlockwise.
  void Rotate(float _degrees);

  RotationDirection rotationDirection = RotationDirection::Clockwise;
  RoulettePockets roulettePockets;
  RoulettePockets selectedPockets;
  float angle = 0;  // From 0 to 360.
  float currentSpeed = 0;
  float damping = 0;
  bool isSpinning = false;
  Callback<> OnStoppedSpinning;
  BOOST_DESCRIBE_CLASS(RouletteRing, (Component), (), (), (rotationDirection))
};

}  // namespace Prototypes
