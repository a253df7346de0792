#pragma once

#include "game/framework/foundation.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The boss's health, across the top of the screen. It glides to each new value.
class HealthBar : public Component {
 public:
  static constexpr float ANIMATION_SPEED = 2;  // Whole bars a second.

  // Full at once.
  void Initialize(float _maxValue);
  // Ignored between a Reset and the next Initialize.
  void UpdateValue(float _newValue);
  void Reset();

 private:
  void OnUpdate() override;

  Ref<Slider> fillImage;
  Ref<Label> barTitle;
  float m_targetFillAmount = 0;
  float m_maxVal = 0;
  bool m_initialized = false;
  BOOST_DESCRIBE_CLASS(HealthBar, (Component), (), (), (fillImage, barTitle))
};

}  // namespace Prototypes::Duvodoved::Gameplay
