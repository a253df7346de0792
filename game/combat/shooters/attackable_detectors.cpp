/*
 * Answers what a shooter should aim at: the nearest enemy or the hero. The enemy search remembers
 * its last find, and GetEnemy goes to the grid only when TryGivePreviousEnemy refuses that one.
 * The factory chooses between the two detectors by the authored type.
 */
#include "game/combat/shooters/attackable_detectors.h"

#include "game/combat/battlefield.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/grid/grid_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

Ref<IAttackable> ClosestEnemyDetector::TryGetAttackable() { return GetEnemy(); }

Ref<Enemy> ClosestEnemyDetector::GetEnemy() {
  const Ref<Enemy> previous = TryGivePreviousEnemy();
  return previous ? previous : TryFindNewEnemy();
}

Ref<Enemy> ClosestEnemyDetector::TryGivePreviousEnemy() const {
  const bool isStillGood = lastClosestEnemy && lastClosestEnemy->IsAlive() && !IsTimeToDetectNewEnemy() &&
                           IsEnemyNearPosition(*lastClosestEnemy, lastEnemyDetectionPosition);
  return isStillGood ? lastClosestEnemy : nullptr;
}

Ref<Enemy> ClosestEnemyDetector::TryFindNewEnemy() {
  // The time is noted even when nothing is found, but an empty result fails the first test of
  // TryGivePreviousEnemy. The interval therefore spares searches only after a find.
  lastTimeDetected = Time::Now();
  lastClosestEnemy = GridManager::Instance()->GetClosestMovable<Enemy>(objectTransform->GetPosition());
  if (lastClosestEnemy) lastEnemyDetectionPosition = lastClosestEnemy->GetTransform().GetPosition();
  return lastClosestEnemy;
}

bool ClosestEnemyDetector::IsEnemyNearPosition(const Enemy& _enemy, const Vec3& _position) {
  // Compares squares to avoid a root. An enemy that moved 0.6 along both x and z gives 0.72 and is
  // kept; 0.8 along both gives 1.28 and forces a new search.
  return SqrDistance(_enemy.GetTransform().GetPosition(), _position) <=
         SAME_POSITION_DETECTION_DISTANCE * SAME_POSITION_DETECTION_DISTANCE;
}

// The hero is looked up once, here, so the player must exist before the detector is made.
PlayerAsAttackableDetector::PlayerAsAttackableDetector() : playerAttackable(Battlefield::GetPlayer()) {
  if (!playerAttackable) Log::Error("Player is not IAttackable!");
}

std::shared_ptr<IAttackableDetector> AttackableDetectorFactory::CreateAttackableDetector(
    const AttackableDetectorSettings& _settings) {
  switch (_settings.attackableType) {
    case AttackableType::Enemy:
      return std::make_shared<ClosestEnemyDetector>(_settings.objectTransform, _settings.enemyDetectionInterval);
    case AttackableType::Player:
      return std::make_shared<PlayerAsAttackableDetector>();
  }
  Log::Error(fmt::format("Invalid attackable detector type: {}", static_cast<int>(_settings.attackableType)));
  return nullptr;
}

}  // namespace Prototypes::Duvodoved::Gameplay
