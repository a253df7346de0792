#pragma once

#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class Camera;
class Image;
class Slider;
}  // namespace engine

namespace Prototypes {

// Colours a slider's fill by how full it is.
class HealthBarColorChanger {
 public:
  // The colour for fills up to and including the amount.
  struct FillAmountColor {
    float FillAmount = 0;
    engine::Color Color;
    BOOST_DESCRIBE_CLASS(FillAmountColor, (), (FillAmount, Color), (), ())
  };

  struct Settings {
    std::vector<FillAmountColor> FillAmountColors;
    Ref<engine::Slider> Slider;
  };

  void Init(Settings _settings);
  void SetColorForFillAmount(float _fillAmount) const;
  // Red above every entry.
  Color GetFillAmountColor(float _fillAmount) const;

 private:
  Settings settings;
  Ref<Image> fillImage;
};

// A bar in the world that follows a character, faces the camera and slides towards the character's health.
class CharacterHealthBar : public Component {
 public:
  void Init();
  void SetHealthFillAmount(float _fillAmount) { m_fillAmountTarget = _fillAmount; }
  // At once.
  void SetHealthBarValue(float _value);

 private:
  void OnUpdate() override;
  void FaceCamera();

  Ref<Transform> characterTransform;
  Vec3 offsetFromCharacter;
  Ref<Slider> healthbarSlider;
  float healthReduceSpeed = 2;  // Whole bars a second.
  std::vector<HealthBarColorChanger::FillAmountColor> fillAmountColors;
  HealthBarColorChanger healthBarColorChanger;
  float m_fillAmountTarget = 1;
  Ref<Camera> m_cam;
  bool m_isInitialized = false;
  BOOST_DESCRIBE_CLASS(CharacterHealthBar, (Component), (), (),
                       (characterTransform, offsetFromCharacter, healthbarSlider, healthReduceSpeed, fillAmountColors))
};

}  // namespace Prototypes
