#pragma once

#include <memory>

#include "game/combat/damage/attackable.h"

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// Tells a shooter what to aim at.
struct IAttackableDetector {
  virtual ~IAttackableDetector() = default;
  // Empty when there is nothing.
  virtual Ref<IAttackable> TryGetAttackable() = 0;
};

// Finds the enemy nearest to a transform. Several weapons share one, so it repeats its last answer for a short while,
// as long as that enemy lives and stays about where it was.
class ClosestEnemyDetector : public IAttackableDetector {
 public:
  static constexpr float SAME_POSITION_DETECTION_DISTANCE = 1;

  ClosestEnemyDetector(Ref<Transform> _objectTransform, float _enemyDetectionInterval)
      : objectTransform(_objectTransform), enemyDetectionInterval(_enemyDetectionInterval) {}

  Ref<IAttackable> TryGetAttackable() override;
  Ref<Enemy> GetEnemy();

 private:
  Ref<Enemy> TryGivePreviousEnemy() const;
  Ref<Enemy> TryFindNewEnemy();
  bool IsTimeToDetectNewEnemy() const { return Time::Now() >= lastTimeDetected + enemyDetectionInterval; }
  static bool IsEnemyNearPosition(const Enemy& _enemy, const Vec3& _position);

  Ref<Transform> objectTransform;
  float enemyDetectionInterval;
  Ref<Enemy> lastClosestEnemy;
  Vec3 lastEnemyDetectionPosition{0};
  Duration lastTimeDetected;
};

// The enemies' detector: it always answers with the hero.
class PlayerAsAttackableDetector : public IAttackableDetector {
 public:
  PlayerAsAttackableDetector();
  Ref<IAttackable> TryGetAttackable() override { return playerAttackable; }

 private:
  Ref<IAttackable> playerAttackable;
};

enum class AttackableType { Enemy = 1, Player = 2 };
BOOST_DESCRIBE_ENUM(AttackableType, Enemy, Player)

// Which detector an authored shooter uses. The last two fields serve only the search for enemies.
struct AttackableDetectorSettings {
  AttackableType attackableType{};
  Ref<Transform> objectTransform;
  float enemyDetectionInterval = 0;
  BOOST_DESCRIBE_CLASS(AttackableDetectorSettings, (), (attackableType, objectTransform, enemyDetectionInterval), (),
                       ())
};

// Makes the detector that an authored shooter asks for, so that its template need only name the kind of target.
struct AttackableDetectorFactory {
  // Logs an error and gives null for settings without a type.
  static std::shared_ptr<IAttackableDetector> CreateAttackableDetector(const AttackableDetectorSettings& _settings);
};

}  // namespace Prototypes::Duvodoved::Gameplay
