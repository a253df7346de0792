/*
 * Fires the shots of a volley one after another, with the direction chosen differently by each
 * kind. What matters is when it is chosen: captured before the volley it holds for all shots,
 * worked out inside the callback it is fresh for each.
 */
#include "game/combat/shooters/sequential_shooters.h"

#include "game/combat/battlefield.h"
#include "game/combat/player/player.h"
#include "game/framework/audio/audio_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// The limit applies to the squared length, so it means a length under 0.00001.
Vec3 OrLeft(const Vec3& _direction) { return SqrLength(_direction) < 1e-10f ? -RIGHT : _direction; }

}  // namespace

bool DirectionalProjectileShooter::TryShootProjectiles() {
  // The hero's direction is read inside the callback, so a volley bends as the hero turns.
  StartVolley(
      [this](int) { Launch(GetProjectile(), GetSpawnPosition(), OrLeft(Battlefield::GetHero()->GetLastMoveDir())); });
  return true;
}

bool IntoAttackableProjectilesShooter::TryShootProjectiles() {
  const Ref<IAttackable> target =
      settings->AttackableDetector ? settings->AttackableDetector->TryGetAttackable() : nullptr;
  // False leaves the cooldown unset, so the next update can try again at once.
  if (!target) return false;
  // The target is held for the whole volley; the detector is not asked again between shots.
  watchedVolley = StartRoutine(ShootInTurn([this, target](int) {
    AudioManager::PostEvent(onShootSFX);
    Launch(GetProjectile(), GetSpawnPosition(), FromGround(ToGround(GetMovementDirection(target))));
  }));
  return true;
}

Vec3 IntoAttackableProjectilesShooter::GetMovementDirection(Ref<IAttackable> _target) {
  // The last direction outlives a volley: if the new target dies before the first shot, that shot
  // follows the previous volley. With no earlier shot the zero vector becomes left.
  lastProjectileMovementDirection = _target && _target->IsAlive()
                                        ? Normalized(_target->GetColliderPosition() - GetSpawnPosition())
                                        : OrLeft(lastProjectileMovementDirection);
  return lastProjectileMovementDirection;
}

bool LeftRightProjectileShooter::TryShootProjectiles() {
  // An x of zero, as when moving straight along z, counts as left.
  const Vec3 side = Battlefield::GetHero()->GetMoveDir().x > 0 ? RIGHT : -RIGHT;
  StartVolley([this, side](int) { Launch(GetProjectile(), GetSpawnPosition(), side); });
  return true;
}

bool RandomDirectionProjectilesShooter::TryShootProjectiles() {
  StartVolley([this](int) {
    ProjectileBase& projectile = GetProjectile();
    // The parent is set first, so that Launch writes the position last.
    if (changeProjectilesParent) projectile.GetTransform().SetParent(projectilesParent);
    Launch(projectile, GetSpawnPosition(), GetRandomMovementDirection());
  });
  return true;
}

Vec3 RandomDirectionProjectilesShooter::GetRandomMovementDirection() {
  return {Random::Range(-1.0f, 1.0f), 0, Random::Range(-1.0f, 1.0f)};
}

}  // namespace Prototypes::Duvodoved::Gameplay
