/*
 * Moves a lash from its spawn point to a mirrored offset, with one timer driving both position and
 * scale. Shooting fixes the two end points and the timer, each move step turns the remaining time
 * into progress, and coming close to the target deactivates the projectile. The shooter refuses to
 * start without a positive speed, because the travel time is divided by it.
 */
#include "game/combat/weapons/lash_weapon.h"

#include "engine/physics/collider.h"
#include "game/combat/battlefield.h"
#include "game/combat/player/player.h"
#include "game/framework/audio/audio_system.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float ARRIVAL_SQR_DISTANCE = 0.01f;

}  // namespace

void WhipProjectile::Initialize() {
  // Saved on the first initialization only, since later lashes leave the graphic scaled.
  if (!isInitialized) graphicOriginalScale = graphic->GetLocalScale();
  AbilitiesProjectilesBase::Initialize();
}

void WhipProjectile::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  AbilitiesProjectilesBase::Shoot(std::move(_settings));
  startPosition = GetTransform().GetPosition();
  targetPosition = startPosition + targetPositionOffset * Vec3(settings->GetMovementDirection().x, 1, 1);
  // A distance of 4 at speed 2 gives a timer of 2, which runs down by 2 a second, so the lash
  // lasts one second.
  m_moveTimer = m_timeToReachTarget = glm::distance(startPosition, targetPosition) / settings->Speed;
  ScaleProjectile(0);
  RotateGraphicToDirection(startPosition.x < targetPosition.x);
  AudioSystem::TryPlaySound(SoundType::ShootWhip);
}

void WhipProjectile::RotateGraphicToDirection(bool _right) {
  graphic->SetRotation(AngleAxis(_right ? 0 : 180, FORWARD));
  if (!m_collider) return;
  Vec3 center = m_collider->GetCenter();
  // Sets the sign rather than flipping it, so a reused projectile ends up right whichever side it
  // last faced: 0.5 and -0.5 both become -0.5 for the left.
  center.x = std::copysign(center.x, _right ? 1.0f : -1.0f);
  m_collider->SetCenter(center);
}

void WhipProjectile::MoveProjectile() {
  const float progress = InverseLerp(m_timeToReachTarget, 0, m_moveTimer);
  m_moveTimer -= Time::Delta() * settings->Speed;
  GetTransform().SetPosition(Lerp(startPosition, targetPosition, progress));
  ScaleProjectile(progress);
  TryDetectMovementEnd();
}

void WhipProjectile::ScaleProjectile(float _progress) {
  // Full size comes at progress 0.8, so progress 0.4 gives half size.
  graphic->SetLocalScale(graphicOriginalScale * Clamp01(_progress / (1 - SCALE_TO_ORIGINAL_TIME_ANIM_FRACTION)));
}

void WhipProjectile::TryDetectMovementEnd() {
  if (SqrDistance(GetTransform().GetPosition(), targetPosition) < ARRIVAL_SQR_DISTANCE) DeactivateProjectile();
}

bool WhipProjectilesShooter::TryShootProjectiles() {
  if (settings->ProjectileSettings->Speed <= 0) {
    Log::Error(GetName() + " cannot lash without speed");
    SetEnabled(false);
    return false;
  }
  // Read once per volley, so a hero who turns midway doesn't upset the alternation.
  const Vec3 firstSide = Battlefield::GetHero()->GetLastHorizontalMoveDir() > 0 ? RIGHT : -RIGHT;
  StartRoutine(ShootInTurn([this, firstSide](int _shot) {
    Launch(GetProjectile(), GetSpawnPosition(), _shot % 2 == 0 ? firstSide : -firstSide);
  }));
  return true;
}

}  // namespace Prototypes::Duvodoved::Gameplay
