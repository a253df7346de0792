/*
 * Shows a shot as a line that fades out. Shoot does the harm at once and starts the timer, and the
 * updates after it only fade the line and finally destroy the bullet.
 */
#include "game/devtools/prototypes/auto_aim_bullet.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/polyline.h"

namespace Prototypes::Duvodoved {

void AutoAimBullet::OnFirstFrame() {
  startColor = lr->GetStartColor();
  endColor = lr->GetEndColor();
}

void AutoAimBullet::Shoot(Transform& _origin, Component& _target) {
  const Vec3 targetPosition = _target.GetTransform().GetPosition();
  lr->SetPoint(0, _origin.GetPosition());
  lr->SetPoint(1, targetPosition);

  ParticleEmitter& hit = Clone(enemyHit);
  hit.GetTransform().SetPosition(targetPosition);
  hit.Play();
  _target.SetEnabled(false);
  _target.GetObject().Destroy();

  m_origin = _origin;
  shot = true;
  timer = duration;
}

void AutoAimBullet::OnUpdate() {
  // The timer is also at zero before a shot, so the flag keeps an unfired bullet alive.
  if (!timer.IsPositive()) {
    if (shot) GetObject().Destroy();
    return;
  }
  timer -= Time::Step();
  const auto faded = static_cast<float>(1 - Fraction(timer, duration));
  lr->SetStartColor(Lerp(startColor, startColor.WithAlpha(0), faded));
  lr->SetEndColor(Lerp(endColor, endColor.WithAlpha(0), faded));
  // The shooter may be gone before the fade ends, and the line then keeps its last start.
  if (m_origin) lr->SetPoint(0, m_origin->GetPosition());
}

}  // namespace Prototypes::Duvodoved
