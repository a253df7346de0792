#pragma once

#include <vector>

#include "engine/audio/audio_names.h"
#include "game/combat/damage/attackable.h"
#include "game/combat/projectiles/projectile_settings.h"
#include "game/framework/core/pauser.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Trail;
}  // namespace engine

namespace Prototypes {
class CameraBounds;
class CustomParticle;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

// The particles and trails of one projectile.
struct ProjectileEffects {
  void PlayOnHitParticles(const Vec3& _position) const;
  void SetIdleParticlesState(bool _enabled) const;
  void SetTrailsState(bool _enabled) const;

  std::vector<Ref<CustomParticle>> idleParticles;
  std::vector<Ref<CustomParticle>> onHitParticles;  // Templates.
  std::vector<Ref<Trail>> trails;
  BOOST_DESCRIBE_CLASS(ProjectileEffects, (), (idleParticles, onHitParticles, trails), (), ())
};

// Base of every pooled shot, the hero's and the enemies'. It flies from Shoot until it has used up its hits or left the
// view, and then tells its shooter. Its object stays on in the pool, so every step first asks whether it is active.
class ProjectileBase : public PausableBase {
 public:
  virtual void Shoot(std::shared_ptr<ProjectileSettings> _settings);
  static Damage GetDamageFromSettings(const ProjectileSettings& _settings, const Vec3& _hitPoint);

  // From its first shot on, it has a record of its own to be refreshed.
  bool ContainsSettings() const { return settings != nullptr; }
  const std::shared_ptr<ProjectileSettings>& GetSettings() const { return settings; }
  Transform& GetProjectileTransform() const { return GetTransform(); }
  bool IsActive() const { return isActive; }

  Event<ProjectileBase&> OnDeactivated;

 protected:
  void OnEnable() override;
  void OnUpdate() override;

  // Runs whenever it is enabled, and at every shot.
  virtual void Initialize();
  virtual void MoveProjectile();
  // The caller tests whether the target is alive, where that matters.
  virtual void TryAttackAttackable(Ref<IAttackable> _attackable);
  virtual void HitAttackale();
  virtual bool IsMaxAttacksCountReached() const;
  virtual void TryDetectOutOfScreenPosition();
  virtual bool IsPositionOutOfScreen(const Vec3& _position) const;
  virtual void ProjectileOutOfScreen() { DeactivateProjectile(); }
  virtual void DeactivateProjectile();
  virtual void TryRotateToMovementDirection();

  bool IsFlying() const { return isActive && !isPaused; }
  bool HasHit(Ref<IAttackable> _attackable) const;
  Vec3 GetScreenEdgeNormal(const Vec3& _position) const;
  void TryDeactivate();
  void LookAt(const Vec3& _direction) { GetTransform().SetRotation(LookRotation(_direction)); }

  Ref<Collider> m_collider;
  Ref<SpriteRenderer> spriteRenderer;
  std::shared_ptr<ProjectileSettings> settings;
  bool isActive = false;
  bool isInitialized = false;

 private:
  void SetShown(bool _shown);

  bool rotateToMovementDirection = false;
  ProjectileEffects defaultEffects;
  AudioEvent playShootSFX;
  AudioEvent playHitSFX;
  Ref<CameraBounds> cameraBounds;
  std::vector<Ref<IAttackable>> detectedAttackables;  // What this shot has hit.
  BOOST_DESCRIBE_CLASS(ProjectileBase, (PausableBase), (), (m_collider, spriteRenderer),
                       (rotateToMovementDirection, defaultEffects, playShootSFX, playHitSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
