/*
 * Keeps a target share of the maximum and moves the slider towards it frame by frame, from
 * Initialize until Reset.
 */
#include "game/run/hud/health_bar.h"

#include "engine/ui/controls/slider.h"

namespace Prototypes::Duvodoved::Gameplay {

void HealthBar::Initialize(float _maxValue) {
  m_maxVal = _maxValue;
  m_targetFillAmount = 1;
  fillImage->SetValue(1);
  m_initialized = true;
}

void HealthBar::UpdateValue(float _newValue) {
  // With a maximum of 200, a value of 50 sets the target to 0.25; from full, OnUpdate gets there
  // in 0.375 seconds.
  if (m_initialized) m_targetFillAmount = InverseLerp(0, m_maxVal, _newValue);
}

void HealthBar::Reset() {
  m_initialized = false;
  m_maxVal = 0;
  fillImage->SetValue(0);
}

void HealthBar::OnUpdate() {
  if (!m_initialized || fillImage->GetValue() == m_targetFillAmount) return;
  fillImage->SetValue(MoveTowards(fillImage->GetValue(), m_targetFillAmount, ANIMATION_SPEED * Time::Delta()));
}

}  // namespace Prototypes::Duvodoved::Gameplay
