#pragma once

#include "game/combat/shooters/projectiles_shooter.h"

namespace Prototypes::Duvodoved::Gameplay {

// Fires each shot the way the hero last moved, and to the left before the hero has moved.
class DirectionalProjectileShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  BOOST_DESCRIBE_CLASS(DirectionalProjectileShooter, (ProjectilesShooter), (), (), ())
};

// Fires a volley at what its detector finds, and holds its fire while there is nothing. If the target dies meanwhile,
// the remaining shots follow the last one.
class IntoAttackableProjectilesShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  Vec3 GetMovementDirection(Ref<IAttackable> _target);

  AudioEvent onShootSFX;
  Vec3 lastProjectileMovementDirection{0};
  BOOST_DESCRIBE_CLASS(IntoAttackableProjectilesShooter, (ProjectilesShooter), (), (), (onShootSFX))
};

// Fires a whole volley to the right if the hero is moving that way as it starts, and otherwise to the left.
class LeftRightProjectileShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  BOOST_DESCRIBE_CLASS(LeftRightProjectileShooter, (ProjectilesShooter), (), (), ())
};

// Fires each shot in a direction of its own.
class RandomDirectionProjectilesShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  static Vec3 GetRandomMovementDirection();

  bool changeProjectilesParent = false;
  Ref<Transform> projectilesParent;
  BOOST_DESCRIBE_CLASS(RandomDirectionProjectilesShooter, (ProjectilesShooter), (), (),
                       (changeProjectilesParent, projectilesParent))
};

}  // namespace Prototypes::Duvodoved::Gameplay
