#pragma once

#include <unordered_map>

#include "game/combat/weapons/weapon_ability_base.h"
#include "game/framework/animation/tween_holder.h"

namespace engine {
class SpriteRenderer;
}

namespace Prototypes::Duvodoved::Gameplay {

class GridCell;

// Shoots nothing: at each tick it hurts every enemy within its radius. The weapon's cooldown counts for each enemy on
// its own, so a newcomer is hurt at the next tick.
class GarlicProjectileShooter : public ProjectilesShooter {
 public:
  using ProjectilesShooter::Init;
  void Init() override;
  // The grid moves with the hero, so the cells only change with the radius.
  void FindCellToUseForEnemiesDetection();
  void SetDebugMode(bool _enabled) { useDebugMode = _enabled; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool TryShootProjectiles() override;
  void UpdateNextAttackTimer() override;

  void DetectEnemies();
  void EnemyDied(Enemy& _enemy);

  std::unordered_map<Ref<IAttackable>, Duration> enemiesAttackedTimeDictionary;
  std::vector<GridCell*> cellToUseForDetection;
  std::vector<Ref<IAttackable>> detectedEnemies;
  bool useDebugMode = false;
  BOOST_DESCRIBE_CLASS(GarlicProjectileShooter, (ProjectilesShooter), (), (), ())
};

// Keeps the aura's picture at the size of its reach, and makes its layers pulse one after another.
class GarlicVisuals : public PausableBase {
 public:
  void Init(std::shared_ptr<const ProjectileSettings> _projectileSettings);
  void UpdateGraphicSize();
  void SetPauseState(bool _paused) override;

 private:
  Routine StartPulses();

  Ref<Transform> graphicTransform;  // Its radius is 1 at a scale of 1.
  std::vector<Ref<SpriteRenderer>> renderers;
  float colorAnimationTime = 0;
  Color animationTargetColor;
  std::shared_ptr<const ProjectileSettings> projectileSettings;
  std::vector<TweenHolder> tweenHolders;
  BOOST_DESCRIBE_CLASS(GarlicVisuals, (PausableBase), (), (),
                       (graphicTransform, renderers, colorAnimationTime, animationTargetColor))
};

// The weapon that is an aura around the hero.
class Garlic : public GameplayWeaponAbilityBase {
 public:
  void LevelUp() override;

 private:
  void InitProjectileShooter() override;

  Ref<GarlicVisuals> garlicVisuals;
  bool useDebugMode = false;
  Ref<GarlicProjectileShooter> projectileShooter;
  BOOST_DESCRIBE_CLASS(Garlic, (GameplayWeaponAbilityBase), (), (), (garlicVisuals, useDebugMode))
};

}  // namespace Prototypes::Duvodoved::Gameplay
