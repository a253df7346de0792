#pragma once

#include <vector>

#include "game/combat/shooters/projectiles_shooter.h"

namespace Prototypes::Duvodoved::Gameplay {

// Fires all its projectiles at once in a ring, wave after wave, from where it stood when the volley began. The ring can
// turn a little from each wave to the next.
class CircleProjectilesShooter : public ProjectilesShooter {
 protected:
  // A point to aim at for each projectile of a wave.
  virtual std::vector<Vec3> GetPositions() const;

 private:
  bool TryShootProjectiles() override;
  Routine ShootWaves();
  static Vec3 RotateVectorAroundY(const Vec3& _vector, float _degrees) { return AngleAxis(_degrees, UP) * _vector; }

  int wavesAmount = 1;
  float intervalBetweenWaves = 0;
  AudioEvent shootCircleProjectileSFX;
  bool rotateWhileShooting = false;
  float anglesPerWave = 0;
  bool waitAfterShooting = false;
  float waitAfterShootingDuration = 0;
  BOOST_DESCRIBE_CLASS(CircleProjectilesShooter, (ProjectilesShooter), (), (),
                       (wavesAmount, intervalBetweenWaves, shootCircleProjectileSFX, rotateWhileShooting, anglesPerWave,
                        waitAfterShooting, waitAfterShootingDuration))
};

// The same in a fan that is centred on the hero.
class CircularAngleProjectilesShooter : public CircleProjectilesShooter {
  std::vector<Vec3> GetPositions() const override;

  float angle = 60;  // From the first shot to the last.
  BOOST_DESCRIBE_CLASS(CircularAngleProjectilesShooter, (CircleProjectilesShooter), (), (), (angle))
};

}  // namespace Prototypes::Duvodoved::Gameplay
