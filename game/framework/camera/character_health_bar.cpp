/*
 * Init has to run first, as OnUpdate does nothing before it. From then on SetHealthFillAmount only
 * stores a target, and OnUpdate moves the slider towards it, recolouring the fill at each step
 * through SetHealthBarValue.
 */
#include "game/framework/camera/character_health_bar.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"

namespace Prototypes {

void HealthBarColorChanger::Init(Settings _settings) {
  settings = std::move(_settings);
  if (settings.Slider && settings.Slider->GetFill()) fillImage = settings.Slider->GetFill()->GetComponent<Image>();
}

void HealthBarColorChanger::SetColorForFillAmount(float _fillAmount) const {
  if (fillImage) fillImage->SetColor(GetFillAmountColor(_fillAmount));
}

Color HealthBarColorChanger::GetFillAmountColor(float _fillAmount) const {
  const FillAmountColor* best = nullptr;
  for (const FillAmountColor& step : settings.FillAmountColors) {
    // Picks the smallest amount that still covers the fill, so the entries can be in any order.
    // With 0.3, 0.6 and 1, a fill of 0.5 takes the colour of 0.6.
    if (step.FillAmount >= _fillAmount && (!best || step.FillAmount < best->FillAmount)) best = &step;
  }
  return best ? best->Color : Color::RED;
}

void CharacterHealthBar::Init() {
  m_cam = Camera::GetMain();
  m_fillAmountTarget = 1;
  // This comes before SetHealthBarValue, which needs the fill image and the colours to be in
  // place.
  healthBarColorChanger.Init({fillAmountColors, healthbarSlider});
  SetHealthBarValue(1);
  m_isInitialized = true;
}

void CharacterHealthBar::SetHealthBarValue(float _value) {
  healthbarSlider->SetValue(_value);
  healthBarColorChanger.SetColorForFillAmount(_value);
}

void CharacterHealthBar::OnUpdate() {
  if (!m_isInitialized) return;
  if (m_cam) FaceCamera();
  if (characterTransform) GetTransform().SetPosition(characterTransform->GetPosition() + offsetFromCharacter);

  const float value = healthbarSlider->GetValue();
  // At a speed of 2, a drop from 1 to 0.5 takes a quarter of a second.
  if (value != m_fillAmountTarget)
    SetHealthBarValue(MoveTowards(value, m_fillAmountTarget, healthReduceSpeed * Time::Delta()));
}

void CharacterHealthBar::FaceCamera() {
  // It turns about the camera's right axis only, so it stays level on the screen.
  const Vec3 right = m_cam->GetTransform().GetRight();
  const Vec3 toCamera = m_cam->GetTransform().GetPosition() - GetTransform().GetPosition();
  // Taking away the share along the right axis leaves a direction square to it: (3, 4, 0) with a
  // right of (1, 0, 0) becomes (0, 4, 0).
  GetTransform().SetRotation(LookRotation(toCamera - right * glm::dot(toCamera, right)));
}

}  // namespace Prototypes
