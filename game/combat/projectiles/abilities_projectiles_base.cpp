/*
 * Adds hit detection to the base flight: after each move the closest enemy on the grid is tested,
 * at intervals set by a timer, while the trigger handles the walls layer. Both ways end in
 * TryAttackAttackable, which counts hits and ends the shot.
 */
#include "game/combat/projectiles/abilities_projectiles_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void AbilitiesProjectilesBase::Initialize() {
  // Must precede the base call, which sets isInitialized.
  if (!isInitialized) m_wallsLayer = Layers::IndexOf("Walls");
  ProjectileBase::Initialize();
  enemyDetectionTimer.Reset();
}

void AbilitiesProjectilesBase::Shoot(std::shared_ptr<ProjectileSettings> _settings) {
  ProjectileBase::Shoot(std::move(_settings));
  // Follows the base call, which stores the settings that hold the interval and resets this timer
  // through Initialize.
  UpdateEnemyDetectionTimer();
}

void AbilitiesProjectilesBase::SetPauseState(bool _paused) {
  ProjectileBase::SetPauseState(_paused);
  SetTimerPaused(enemyDetectionTimer, _paused);
}

void AbilitiesProjectilesBase::OnUpdate() {
  ProjectileBase::OnUpdate();
  TryDetectEnemy();
}

void AbilitiesProjectilesBase::TryDetectEnemy() {
  if (!IsTimeToDetectEnemy()) return;
  const Vec3 position = GetTransform().GetPosition();
  const Ref<Enemy> enemy = GridManager::Instance()->GetClosestMovable<Enemy>(position);
  if (!enemy || !enemy->IsAlive()) return;

  const float radius = enemy->GetCollisionRadius();
  const float sqrReach = settings->GetEnemyDetectionSqrDistance() + radius * radius;
  if (SqrDistance(enemy->GetColliderPosition(), position) > sqrReach || HasHit(enemy)) return;
  // Restarted only for a hit, so after a miss the search repeats on the next update.
  UpdateEnemyDetectionTimer();
  TryAttackAttackable(enemy);
}

void AbilitiesProjectilesBase::OnTriggerEnter(Collider& _other) {
  if (!isPaused && _other.GetObject().GetLayer() == m_wallsLayer)
    TryAttackAttackable(_other.GetComponent<IAttackable>());
}

}  // namespace Prototypes::Duvodoved::Gameplay
