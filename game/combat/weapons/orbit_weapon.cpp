/*
 * Circles projectiles around the player for a set time, fading them in and out. The shooter spawns
 * a whole ring at once and waits until it has ended before starting the cooldown, so rings don't
 * overlap. Each projectile is given its orbit before it is shot. When its timer runs out, it fades
 * first and only then goes through the base deactivation, which keeps it in the shooter's active
 * list until it is invisible.
 */
#include "game/combat/weapons/orbit_weapon.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/combat/battlefield.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

Tween& Fade(SpriteRenderer& _sprite, Color _from, Color _to) {
  _sprite.SetColor(_from);
  return Tweens::Value(_sprite, _from, _to, BibleProjectile::FADE_ANIMATIONS_TIME,
                       [&_sprite](Color _color) { _sprite.SetColor(_color); });
}

}  // namespace

void BibleProjectile::Initialize() {
  // Taken once, before any fade has changed the sprite; a later reading could pick up a
  // transparent colour.
  if (!isInitialized) restingColor = spriteRenderer->GetColor();
  AbilitiesProjectilesBase::Initialize();
  durationTimer.Reset();
}

void BibleProjectile::SetAdditionalSettings(Transform& _orbitCenter, float _radius, float _angle) {
  orbitCenter = _orbitCenter;
  radius = _radius;
  angle = _angle;
  // Placed at once, so the projectile is already on its orbit when it is shot.
  PlaceOnOrbit();
}

void BibleProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  durationTimer.WaitFor(settings->Duration);
  Fade(*spriteRenderer, Color::CLEAR, restingColor);
}

void BibleProjectile::SetPauseState(bool _paused) {
  AbilitiesProjectilesBase::SetPauseState(_paused);
  SetTimerPaused(durationTimer, _paused);
}

void BibleProjectile::PlaceOnOrbit() {
  GetTransform().SetPosition(orbitCenter->GetPosition() + Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
}

void BibleProjectile::MoveProjectile() {
  PlaceOnOrbit();
  angle += Time::Delta() * settings->Speed;
  spriteRenderer->GetTransform().Rotate(m_rotationAxis * ANGULAR_VELOCITY);
  if (durationTimer.IsCompleted()) DeactivateProjectile();
}

void BibleProjectile::DeactivateProjectile() {
  // The completed timer asks for this again on each move during the fade, and only the first
  // request may start one.
  if (std::exchange(isDeactivating, true)) return;
  Fade(*spriteRenderer, spriteRenderer->GetColor(), Color::CLEAR).SetOnComplete({this, &BibleProjectile::Faded});
}

void BibleProjectile::Faded() {
  // The fade ended on a clear colour, so the resting one is put back before the projectile can be
  // reused.
  spriteRenderer->SetColor(restingColor);
  isDeactivating = false;
  AbilitiesProjectilesBase::DeactivateProjectile();
}

bool BibleProjectileShooter::TryShootProjectiles() {
  if (!IsSpawnedProjectilesEnded()) return false;
  // The first call after a ring has ended only starts the cooldown; a later call spawns the next
  // ring. The wait thus counts from the ring's end, not from its start.
  if (projectilesWorking) {
    AllSpawnedProjectilesEnded();
    return false;
  }
  SpawnProjectiles();
  return true;
}

void BibleProjectileShooter::AllSpawnedProjectilesEnded() {
  UpdateNextAttackTimer();
  projectilesWorking = false;
}

void BibleProjectileShooter::SpawnProjectiles() {
  projectilesWorking = true;
  const int count = settings->WeaponSettings->ProjectilesCount;
  for (int i = 0; i < count; ++i) {
    ProjectileBase& product = GetProjectile();
    auto* projectile = dynamic_cast<BibleProjectile*>(&product);
    if (!projectile) {
      // A product of the wrong type is handed back before the shooter switches itself off.
      ProjectileDeactivated(product);
      return SetEnabled(false);
    }
    // Spaces the ring evenly: three projectiles start at 0, 2.09 and 4.19 radians.
    projectile->SetAdditionalSettings(*Battlefield::GetPlayerTransform(), settings->ProjectileSettings->Area,
                                      2 * PI * static_cast<float>(i) / static_cast<float>(count));
    projectile->Shoot(GetProjectileSettings(*projectile));
    activeProjectiles.push_back(projectile);
  }
}

void BibleProjectileShooter::ProjectileDeactivated(ProjectileBase& _projectile) {
  const auto projectile = Ref(&_projectile).As<BibleProjectile>();
  if (!projectile) {
    Log::Error("BibleProjectileShooter: wrong projectile type detected " + _projectile.GetName());
  } else if (std::erase(activeProjectiles, projectile) == 0) {
    Log::Error("BibleProjectileShooter: the BibleProjectile is not in the active projectiles list");
  }
  // Runs after either error too, so the base class still gets the projectile back.
  ProjectilesShooter::ProjectileDeactivated(_projectile);
}

}  // namespace Prototypes::Duvodoved::Gameplay
