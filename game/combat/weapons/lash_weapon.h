#pragma once

#include "game/combat/projectiles/abilities_projectiles_base.h"
#include "game/combat/weapons/weapon_ability_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// Reaches out a fixed distance to one side while its picture grows. A lash takes that distance divided by the square of
// its speed.
class WhipProjectile : public AbilitiesProjectilesBase {
 public:
  // The last share of the way, for which the picture is at its full size.
  static constexpr float SCALE_TO_ORIGINAL_TIME_ANIM_FRACTION = 0.2f;

  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;

 private:
  void Initialize() override;
  void MoveProjectile() override;

  void RotateGraphicToDirection(bool _right);
  void ScaleProjectile(float _progress);
  void TryDetectMovementEnd();

  Ref<Transform> graphic;
  Vec3 targetPositionOffset{4, 0, 0};
  Vec3 graphicOriginalScale{1};
  Vec3 startPosition{0};
  Vec3 targetPosition{0};
  float m_moveTimer = 0;  // Runs down by the speed each second.
  float m_timeToReachTarget = 0;
  BOOST_DESCRIBE_CLASS(WhipProjectile, (AbilitiesProjectilesBase), (), (), (graphic, targetPositionOffset))
};

// Lashes to each side in turn, starting with the one that the hero faces.
class WhipProjectilesShooter : public ProjectilesShooter {
  bool TryShootProjectiles() override;
  BOOST_DESCRIBE_CLASS(WhipProjectilesShooter, (ProjectilesShooter), (), (), ())
};

// The weapon that lashes left and right.
class Whip : public GameplayWeaponAbilityBase {
  void InitProjectileShooter() override { AddShooter<WhipProjectilesShooter>(); }
  BOOST_DESCRIBE_CLASS(Whip, (GameplayWeaponAbilityBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
