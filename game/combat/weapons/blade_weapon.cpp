/*
 * Offsets each blade as it is shot, and shows its trail only between the shot and its
 * deactivation.
 */
#include "game/combat/weapons/blade_weapon.h"

#include "engine/render/trail.h"

namespace Prototypes::Duvodoved::Gameplay {

void KnifeProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  GetTransform().Translate(Vec3{Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)} * RANDOM_SPAWN_OFFSET);
  // Enabled after the offset, so the trail doesn't draw that jump.
  trailRenderer->SetEnabled(true);
}

void KnifeProjectile::DeactivateProjectile() {
  trailRenderer->SetEnabled(false);
  AbilitiesProjectilesBase::DeactivateProjectile();
}

}  // namespace Prototypes::Duvodoved::Gameplay
