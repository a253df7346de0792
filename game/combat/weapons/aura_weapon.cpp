/*
 * Damages enemies inside a circle at a fixed detection interval, and draws that circle. The
 * shooter caches the grid cells that the circle needs, gathers targets from them at each tick and
 * keeps the time of each target's last hit. The visuals share the weapon's projectile settings, so
 * both take their size from the same detection distance. That is why a level-up must refresh the
 * picture and the cached cells together.
 */
#include "game/combat/weapons/aura_weapon.h"

#include "engine/render/sprite_renderer.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_manager.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

void GarlicProjectileShooter::OnEnable() {
  ProjectilesShooter::OnEnable();
  Enemy::OnDeadGlobal.Add(this, &GarlicProjectileShooter::EnemyDied);
}

void GarlicProjectileShooter::OnDisable() {
  ProjectilesShooter::OnDisable();
  Enemy::OnDeadGlobal.Remove(this);
}

void GarlicProjectileShooter::Init() {
  ProjectilesShooter::Init();
  if (settings) FindCellToUseForEnemiesDetection();
}

void GarlicProjectileShooter::FindCellToUseForEnemiesDetection() {
  cellToUseForDetection = GridManager::Instance()->GetAllGridCellFromPosition(
      GetSpawnPosition(), settings->ProjectileSettings->EnemyDetectionDistance);
}

void GarlicProjectileShooter::OnUpdate() {
  if (!ShootingAllowed()) return;
  TryShootProjectiles();
  UpdateNextAttackTimer();
}

void GarlicProjectileShooter::UpdateNextAttackTimer() {
  // The interval only spaces the checks and restarts whether or not anything was hit. The weapon's
  // cooldown is applied to each enemy separately.
  nextAttackTime = Time::Now() + settings->ProjectileSettings->EnemyDetectionInterval;
}

bool GarlicProjectileShooter::TryShootProjectiles() {
  DetectEnemies();
  bool hasHit = false;
  for (const Ref<IAttackable>& enemy : detectedEnemies) {
    const auto [lastHit, isNew] = enemiesAttackedTimeDictionary.try_emplace(enemy);
    // A new entry skips the cooldown test. With a cooldown of 1 and ticks every 0.3, an enemy hit
    // at 0 is passed over at 0.3, 0.6 and 0.9, and hit again at 1.2.
    if (!isNew && Time::Now() - lastHit->second < settings->WeaponSettings->CooldownTime) continue;
    // Write the time before the hit: a fatal hit can reach EnemyDied, which erases this entry and
    // leaves lastHit dangling.
    lastHit->second = Time::Now();
    enemy->OnHit(ProjectileBase::GetDamageFromSettings(*settings->ProjectileSettings, GetTransform().GetPosition()));
    hasHit = true;
  }
  return hasHit;
}

// They are gathered before any is hit, since a hit may take its victim off the grid.
void GarlicProjectileShooter::DetectEnemies() {
  const Vec3 center = GetSpawnPosition();
  const float sqrRadius = settings->ProjectileSettings->GetEnemyDetectionSqrDistance();
  detectedEnemies.clear();
  for (const GridCell* cell : cellToUseForDetection) {
    for (IGridMovable* movable : cell->GetMovables()) {
      // Cells are coarser than the circle, so each occupant is measured too.
      if (SqrDistance(movable->GetMovableTransform().GetPosition(), center) > sqrRadius) continue;
      if (auto* enemy = dynamic_cast<IAttackable*>(&movable->GetOwnerComponent())) detectedEnemies.push_back(enemy);
    }
  }
}

void GarlicProjectileShooter::EnemyDied(Enemy& _enemy) {
  // Without this, an enemy object used again would inherit the cooldown of its earlier life.
  enemiesAttackedTimeDictionary.erase(Ref<IAttackable>(_enemy));
}

void GarlicVisuals::Init(std::shared_ptr<const ProjectileSettings> _projectileSettings) {
  projectileSettings = std::move(_projectileSettings);
  StartRoutine(StartPulses());
  UpdateGraphicSize();
}

void GarlicVisuals::UpdateGraphicSize() {
  graphicTransform->SetLocalScale(Vec3(projectileSettings->EnemyDetectionDistance));
}

Routine GarlicVisuals::StartPulses() {
  for (const Ref<SpriteRenderer>& layer : renderers) {
    Tween& pulse = Tweens::Value(layer, layer->GetColor(), animationTargetColor, colorAnimationTime,
                                 [layer](Color _color) { layer->SetColor(_color); });
    tweenHolders.emplace_back(pulse.SetEase(Ease::InExpo).SetPingPong());
    // SetPauseState only reaches pulses already in the list, so a layer added during a pause has
    // to be paused here.
    if (isPaused) pulse.Pause();
    // Spreads the starts over one animation time: three layers and 0.9 seconds start 0.3 apart.
    // With no layers the loop body, and so the division, is never reached.
    co_await Yielder::Wait(colorAnimationTime / static_cast<float>(renderers.size()));
  }
}

void GarlicVisuals::SetPauseState(bool _paused) {
  PausableBase::SetPauseState(_paused);
  for (const TweenHolder& pulse : tweenHolders) _paused ? pulse.PauseTween() : pulse.ContinueTween();
}

void Garlic::InitProjectileShooter() {
  projectileShooter = AddShooter<GarlicProjectileShooter>();
  garlicVisuals->Init(projectileSettings);
}

void Garlic::LevelUp() {
  GameplayWeaponAbilityBase::LevelUp();
  if (!projectileShooter) return;
  garlicVisuals->UpdateGraphicSize();
  projectileShooter->FindCellToUseForEnemiesDetection();
}

}  // namespace Prototypes::Duvodoved::Gameplay
