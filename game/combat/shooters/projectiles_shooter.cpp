/*
 * Runs the common cycle of a shooter: settle the settings, wait out the cooldown, start a volley,
 * and send projectiles out of the pool and back. OnUpdate leads through TryShoot to the derived
 * TryShootProjectiles, which calls GetProjectile and then Launch for its shots. Settings must be
 * in place before those helpers are used, and TryShoot checks this.
 */
#include "game/combat/shooters/projectiles_shooter.h"

#include "game/framework/pools/main_factory.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

void ProjectilesShooter::OnFirstFrame() {
  if (autoInitialize) Init();
}

void ProjectilesShooter::Init(const Settings& _settings) {
  settings = _settings;
  Init();
}

void ProjectilesShooter::Init() {
  // Settings that were handed in win over the authored ones.
  if (!settings) TrySetDefaultSettings();
}

void ProjectilesShooter::TrySetDefaultSettings() {
  if (!containsDefaultSettings)
    return Logger::LogError(GetName() + " projectiles shooter settings not found", GetObject());
  settings = defaultSettings;
  // The detector is not among the described fields of Settings, so it is made here.
  settings->AttackableDetector = AttackableDetectorFactory::CreateAttackableDetector(defaultAttackableDetectorSettings);
}

void ProjectilesShooter::OnUpdate() {
  if (autoShooting && ShootingAllowed()) TryShoot();
}

void ProjectilesShooter::TryShoot() {
  if (settings && TryShootProjectiles()) UpdateNextAttackTimer();
}

void ProjectilesShooter::UpdateNextAttackTimer() {
  nextAttackTime = Time::Now() + settings->WeaponSettings->CooldownTime;
}

void ProjectilesShooter::SetPauseState(bool _paused) {
  // A repeated pause must not measure again, or the time left would shrink during the pause.
  if (std::exchange(isPaused, _paused) == _paused) return;
  if (_paused) {
    // With the next attack due at 12 s and a pause at 10 s, 2 s are kept; resuming at 30 s sets it
    // to 32 s. A cooldown already over keeps zero.
    timeToAddAfterPause = std::max(nextAttackTime - Time::Now(), Duration());
  } else {
    nextAttackTime = Time::Now() + timeToAddAfterPause;
  }
}

ProjectileBase& ProjectilesShooter::GetProjectile() {
  ProjectileBase& projectile = MainFactory::Instance()->GetPrefabProduct(settings->ProjectilePrefab);
  // The projectile owns the listener, since it must find its pool even when its shooter is gone.
  projectile.OnDeactivated.Add(&projectile, [shooter = Ref(this)](ProjectileBase& _projectile) {
    shooter ? shooter->ProjectileDeactivated(_projectile) : ReturnToPool(_projectile);
  });
  return projectile;
}

void ProjectilesShooter::ProjectileDeactivated(ProjectileBase& _projectile) { ReturnToPool(_projectile); }

void ProjectilesShooter::ReturnToPool(ProjectileBase& _projectile) {
  // GetProjectile adds a listener each time, so the old one must go before the pool can hand the
  // projectile out again.
  _projectile.OnDeactivated.Remove(&_projectile);
  MainFactory::Instance()->MakePrefabProductFree(_projectile);
}

std::shared_ptr<ProjectileSettings> ProjectilesShooter::GetProjectileSettings(const ProjectileBase& _projectile) const {
  // A projectile gets its own copy on its first shot and has it overwritten on later ones, so the
  // direction set in Launch never reaches the shared record.
  if (!_projectile.ContainsSettings()) return settings->ProjectileSettings->GetCopy();
  settings->ProjectileSettings->CopyTo(*_projectile.GetSettings());
  return _projectile.GetSettings();
}

void ProjectilesShooter::Launch(ProjectileBase& _projectile, const Vec3& _origin, const Vec3& _direction) const {
  _projectile.GetProjectileTransform().SetPosition(_origin);
  std::shared_ptr<ProjectileSettings> shot = GetProjectileSettings(_projectile);
  shot->SetMovementDirection(_direction);
  _projectile.Shoot(std::move(shot));
}

Routine ProjectilesShooter::ShootInTurn(std::function<void(int)> _shoot) {
  // The count is read again before each shot, so a change takes effect in mid-volley.
  for (int i = 0; i < settings->WeaponSettings->ProjectilesCount; ++i) {
    _shoot(i);
    co_await Yielder::Wait(settings->WeaponSettings->ProjectileInterval);
  }
}

void ProjectilesShooter::StartVolley(std::function<void(int)> _shoot) {
  if (settings->WeaponSettings->ProjectilesCount <= 1) return _shoot(0);
  StartRoutine(ShootInTurn(std::move(_shoot)));
}

}  // namespace Prototypes::Duvodoved::Gameplay
