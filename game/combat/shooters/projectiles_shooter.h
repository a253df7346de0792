#pragma once

#include <functional>
#include <optional>

#include "game/combat/projectiles/projectile_base.h"
#include "game/combat/shooters/attackable_detectors.h"

namespace Prototypes::Duvodoved::Gameplay {

// Turns a weapon's settings into volleys of pooled projectiles. This base decides when a volley starts and looks after
// the pool; each kind decides where its shots go. A pause holds the cooldown, but not a volley that has begun.
class ProjectilesShooter : public PausableBase {
 public:
  // The two records are shared with their owner, so whatever changes them shows in the next shot.
  struct Settings : SettingsBase {
    Ref<ProjectileBase> ProjectilePrefab;
    std::shared_ptr<Gameplay::ProjectileSettings> ProjectileSettings;
    Ref<Transform> ProjectileSpawnPosition;
    std::shared_ptr<Gameplay::WeaponSettings> WeaponSettings;
    std::shared_ptr<IAttackableDetector> AttackableDetector;
    BOOST_DESCRIBE_CLASS(Settings, (SettingsBase),
                         (ProjectilePrefab, ProjectileSettings, ProjectileSpawnPosition, WeaponSettings), (), ())
  };

  void Init(const Settings& _settings);
  // Falls back on the authored settings.
  virtual void Init();

  bool CanShoot() const { return Time::Now() >= nextAttackTime && !isPaused; }
  // Whatever the cooldown says.
  void TryShoot();
  // True while a ring, a fan or an aimed volley is under way.
  bool IsShooting() const { return watchedVolley.IsRunning(); }
  void SetPauseState(bool _paused) override;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;

  // Whether a volley started.
  virtual bool TryShootProjectiles() = 0;
  virtual void UpdateNextAttackTimer();
  virtual void ProjectileDeactivated(ProjectileBase& _projectile);

  bool ShootingAllowed() const { return settings && CanShoot(); }
  Vec3 GetSpawnPosition() const { return settings->ProjectileSpawnPosition->GetPosition(); }
  ProjectileBase& GetProjectile();
  std::shared_ptr<ProjectileSettings> GetProjectileSettings(const ProjectileBase& _projectile) const;
  void Launch(ProjectileBase& _projectile, const Vec3& _origin, const Vec3& _direction) const;
  // Calls `_shoot` with the number of each shot of a volley, and waits the weapon's interval after each.
  Routine ShootInTurn(std::function<void(int)> _shoot);
  // The same, but a volley of one or of none is a single shot, fired at once.
  void StartVolley(std::function<void(int)> _shoot);

  std::optional<Settings> settings;
  Duration nextAttackTime;
  RoutineHandle watchedVolley;

 private:
  void TrySetDefaultSettings();
  static void ReturnToPool(ProjectileBase& _projectile);

  bool autoInitialize = false;
  bool autoShooting = true;
  bool containsDefaultSettings = false;
  Settings defaultSettings;
  AttackableDetectorSettings defaultAttackableDetectorSettings;
  Duration timeToAddAfterPause;
  BOOST_DESCRIBE_CLASS(ProjectilesShooter, (PausableBase), (), (),
                       (autoInitialize, autoShooting, containsDefaultSettings, defaultSettings,
                        defaultAttackableDetectorSettings))
};

}  // namespace Prototypes::Duvodoved::Gameplay
