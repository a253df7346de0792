#pragma once

#include <string>

#include "game/framework/foundation.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// The hero's level, and how far it is to the next. The label's authored text goes before the number.
class PlayerLevelBar : public Component {
 public:
  static constexpr float ADD_EXPERIENCE_ANIMATION_SPEED = 2;  // Whole bars a second.

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void LevelChanged(int _level);
  void ExperienceChanged(int _experience, int _nextLevelExperience);

  Ref<Slider> experienceFillImage;
  Ref<Label> levelText;
  std::string originalLevelText;
  float targetFillAmount = 0;
  BOOST_DESCRIBE_CLASS(PlayerLevelBar, (Component), (), (), (experienceFillImage, levelText))
};

}  // namespace Prototypes::Duvodoved::Gameplay
