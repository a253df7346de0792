/*
 * Flies a spinning projectile that mirrors its heading at the edges of the view and ends with a
 * fade of picture and trail. Its end is spread over several frames: DeactivateProjectile starts
 * the two fades, and the base class's own deactivation waits for TrailFaded.
 */
#include "game/combat/weapons/rune_weapon.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/tween/tween.h"
#include "game/combat/trails/trail_fade_out.h"

namespace Prototypes::Duvodoved::Gameplay {

void RunetracerProjectile::Initialize() {
  AbilitiesProjectilesBase::Initialize();
  outOfScreenDetectionTimer.Reset();
}

void RunetracerProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  movementTime = 0;
  trailRenderer->SetEnabled(true);
}

void RunetracerProjectile::SetPauseState(bool _paused) {
  AbilitiesProjectilesBase::SetPauseState(_paused);
  SetTimerPaused(outOfScreenDetectionTimer, _paused);
}

void RunetracerProjectile::MoveProjectile() {
  AbilitiesProjectilesBase::MoveProjectile();
  spriteRenderer->GetTransform().Rotate(-FORWARD * glm::degrees(angularVelocity) * Time::Delta());
  movementTime += Time::Step();
  // Stays true on later frames of the fade too, so DeactivateProjectile has to bear repeated
  // calls.
  if (movementTime >= settings->Duration) DeactivateProjectile();
}

void RunetracerProjectile::TryDetectOutOfScreenPosition() {
  if (outOfScreenDetectionTimer.IsCompleted()) AbilitiesProjectilesBase::TryDetectOutOfScreenPosition();
}

void RunetracerProjectile::ProjectileOutOfScreen() {
  const Vec3 inwards = GetScreenEdgeNormal(GetTransform().GetPosition());
  // The view moves with the hero and may outrun a rune that has already turned, which must not turn outwards again.
  if (glm::dot(settings->GetMovementDirection(), inwards) > 0) return;
  outOfScreenDetectionTimer.WaitFor(OUT_OF_SCREEN_DETECTION_INTERVAL);
  // At the right edge inwards is (-1, 0), so a heading of (0.6, 0.8) has a dot product of -0.6 and
  // becomes (-0.6, 0.8).
  settings->SetMovementDirection(glm::reflect(settings->GetMovementDirection(), inwards));
  LookAt(settings->GetMovementDirection());
}

void RunetracerProjectile::DeactivateProjectile() {
  // The exchange returns the old flag, so just the first call starts the fades.
  if (std::exchange(isDeactivating, true)) return;
  // Taken before the fade, so that hide can put the alpha back once the renderer is off and
  // nothing flashes.
  const Color color = spriteRenderer->GetColor();
  const auto hide = [this, color] {
    spriteRenderer->SetEnabled(false);
    spriteRenderer->SetColor(color);
  };
  const auto setAlpha = [this](float _alpha) { spriteRenderer->SetAlpha(_alpha); };
  Tweens::Value(this, color.a, 0.0f, FADE_TIME, setAlpha).SetOnComplete({this, hide});
  trailFadeOut->StartFadeAnimation(FADE_TIME, {this, &RunetracerProjectile::TrailFaded});
}

void RunetracerProjectile::TrailFaded() {
  trailRenderer->SetEnabled(false);
  // Left set, it would make the next DeactivateProjectile return early.
  isDeactivating = false;
  trailFadeOut->ResetTrailColors();
  AbilitiesProjectilesBase::DeactivateProjectile();
}

}  // namespace Prototypes::Duvodoved::Gameplay
