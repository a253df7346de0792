/*
 * Runs a reusable projectile from shot to shot. Shoot stores the settings, clears the last shot's
 * hits and shows the object; OnUpdate then moves it and checks whether it has left the screen.
 * Hits go through TryAttackAttackable, and both the last hit and the screen edge lead to
 * DeactivateProjectile, which hides it and raises OnDeactivated.
 */
#include "game/combat/projectiles/projectile_base.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/battlefield.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

void ProjectileEffects::PlayOnHitParticles(const Vec3& _position) const {
  EffectsHelper::SpawnAndPlayParticles(onHitParticles, _position);
}

void ProjectileEffects::SetIdleParticlesState(bool _enabled) const {
  if (_enabled) {
    EffectsHelper::PlayParticles(idleParticles);
  } else {
    EffectsHelper::StopParticles(idleParticles);
  }
}

void ProjectileEffects::SetTrailsState(bool _enabled) const { EffectsHelper::SetTrailsState(trails, _enabled); }

void ProjectileBase::OnEnable() {
  Initialize();
  PausableBase::OnEnable();
}

void ProjectileBase::Initialize() {
  // Enabling and every shot both come here, but the lookups below run only once.
  if (std::exchange(isInitialized, true)) return;
  cameraBounds = CameraBounds::Instance();
  // A collider that was assigned is kept. The lookup may also find none, which is why SetShown
  // tests for it.
  if (!m_collider) m_collider = GetComponent<Collider>();
}

void ProjectileBase::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  settings = std::move(_settings);
  // The settings are already stored at this point, as the rotation below reads its direction from
  // them.
  Initialize();
  TryRotateToMovementDirection();
  // The object is reused, so hits left from the last shot would count against this one's piercing.
  detectedAttackables.clear();
  AudioManager::PostEvent(playShootSFX);
  SetShown(true);
  isActive = true;
}

void ProjectileBase::DeactivateProjectile() {
  if (!isActive) return;
  SetShown(false);
  // Cleared before the event, so that listeners see an idle projectile and one that shoots it
  // again at once does not have that undone.
  isActive = false;
  OnDeactivated.Raise(*this);
}

void ProjectileBase::SetShown(bool _shown) {
  spriteRenderer->SetEnabled(_shown);
  if (m_collider) m_collider->SetEnabled(_shown);
  defaultEffects.SetTrailsState(_shown);
  defaultEffects.SetIdleParticlesState(_shown);
}

void ProjectileBase::OnUpdate() {
  if (!IsFlying()) return;
  MoveProjectile();
  TryDetectOutOfScreenPosition();
}

void ProjectileBase::MoveProjectile() {
  // The direction is normalized, so its length does not affect the pace: speed 6 over a step of
  // 0.02 seconds moves 0.12 units.
  GetTransform().Translate(Normalized(settings->GetMovementDirection()) * settings->Speed * Time::Delta());
}

void ProjectileBase::TryRotateToMovementDirection() {
  if (rotateToMovementDirection) LookAt(settings->GetMovementDirection());
}

void ProjectileBase::TryDetectOutOfScreenPosition() {
  if (IsPositionOutOfScreen(GetTransform().GetPosition())) ProjectileOutOfScreen();
}

bool ProjectileBase::IsPositionOutOfScreen(const Vec3& _position) const {
  return cameraBounds->IsPositionOutOfScreen(_position);
}

Vec3 ProjectileBase::GetScreenEdgeNormal(const Vec3& _position) const {
  return cameraBounds->GetScreenEdgeNormal(_position);
}

Damage ProjectileBase::GetDamageFromSettings(const ProjectileSettings& _settings, const Vec3& _hitPoint) {
  return {.DamageAmount = _settings.GetDamage(), .HitPoint = _hitPoint, .Knockback = _settings.Knockback};
}

void ProjectileBase::TryAttackAttackable(Ref<IAttackable> _attackable) {
  // Contacts are reported after the physics step, by when an earlier one may have ended the shot.
  if (!isActive || !_attackable || IsMaxAttacksCountReached()) return;
  _attackable->OnHit(GetDamageFromSettings(*settings, Battlefield::GetPlayerPosition()));
  HitAttackale();
  defaultEffects.PlayOnHitParticles(_attackable->GetTransform().GetPosition());
  // Recorded before TryDeactivate, which counts this list to tell whether the hit was the last.
  detectedAttackables.push_back(_attackable);
  TryDeactivate();
}

void ProjectileBase::HitAttackale() { AudioManager::PostEvent(playHitSFX); }

bool ProjectileBase::HasHit(Ref<IAttackable> _attackable) const {
  return std::find(detectedAttackables.begin(), detectedAttackables.end(), _attackable) != detectedAttackables.end();
}

bool ProjectileBase::IsMaxAttacksCountReached() const {
  // With a PiercingCount of 2, the third hit makes 3 > 2 and ends the shot; with 0 the first one
  // does.
  return std::ssize(detectedAttackables) > settings->PiercingCount;
}

void ProjectileBase::TryDeactivate() {
  if (IsMaxAttacksCountReached()) DeactivateProjectile();
}

}  // namespace Prototypes::Duvodoved::Gameplay
