/*
 * Shows the star's own renderer from Shoot until deactivation and turns it on every move, while
 * the base class does the flying.
 */
#include "game/combat/weapons/star_weapon.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_system.h"

namespace Prototypes::Duvodoved::Gameplay {

void MagicWandProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  shurikenRenderer->SetEnabled(true);
  AudioSystem::TryPlaySound(SoundType::ShootWand);
}

void MagicWandProjectile::MoveProjectile() {
  // No frame time enters here: at 10 degrees a call, 36 calls make a full turn.
  shurikenRenderer->GetTransform().Rotate(m_rotationAxis * m_angularVelocity);
  AbilitiesProjectilesBase::MoveProjectile();
}

void MagicWandProjectile::DeactivateProjectile() {
  AbilitiesProjectilesBase::DeactivateProjectile();
  shurikenRenderer->SetEnabled(false);
}

}  // namespace Prototypes::Duvodoved::Gameplay
