/*
 * Fires waves of projectiles from one point, each shot aimed through a point on a circle. The ring
 * and the fan share ShootWaves and differ only in GetPositions.
 */
#include "game/combat/shooters/circle_shooters.h"

#include "game/combat/battlefield.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// Directions are normalised before launch, so both radii only place the aiming points and do not
// affect the shots' speed.
constexpr float RING_RADIUS = 1;
constexpr float FAN_RADIUS = 5;

}  // namespace

bool CircleProjectilesShooter::TryShootProjectiles() {
  // Returns while the waves are still to come, so the cooldown counts from the start of the
  // volley.
  watchedVolley = StartRoutine(ShootWaves());
  return true;
}

Routine CircleProjectilesShooter::ShootWaves() {
  // Origin and targets are fixed before the first wave; a changed projectile count shows in the
  // next volley.
  const Vec3 origin = GetSpawnPosition();
  const std::vector<Vec3> targets = GetPositions();
  for (int wave = 0; wave < wavesAmount; ++wave) {
    // With 15 degrees per wave, the waves turn by 0, 15 and 30.
    const float turn = rotateWhileShooting ? anglesPerWave * static_cast<float>(wave) : 0;
    for (const Vec3& target : targets) {
      Launch(GetProjectile(), origin, RotateVectorAroundY(Normalized(target - origin), turn));
      AudioManager::PostEvent(shootCircleProjectileSFX);
    }
    co_await Yielder::Wait(intervalBetweenWaves);
  }
  // Prolongs IsShooting, not the cooldown.
  if (waitAfterShooting) co_await Yielder::Wait(waitAfterShootingDuration);
}

std::vector<Vec3> CircleProjectilesShooter::GetPositions() const {
  return GameplayPositionsGetter::GetPositionsAroundOrigin(GetSpawnPosition(), RING_RADIUS,
                                                           settings->WeaponSettings->ProjectilesCount);
}

std::vector<Vec3> CircularAngleProjectilesShooter::GetPositions() const {
  return GameplayPositionsGetter::GetCircularPositionsForAngle(GetSpawnPosition(), Battlefield::GetPlayerPosition(),
                                                               settings->WeaponSettings->ProjectilesCount, angle,
                                                               FAN_RADIUS);
}

}  // namespace Prototypes::Duvodoved::Gameplay
