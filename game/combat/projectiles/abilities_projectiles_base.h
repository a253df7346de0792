#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/combat/projectiles/projectile_base.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// Base of the hero's projectiles. They find enemies through the grid rather than by contact, trying only the closest
// and hitting each at most once a shot. Only obstacles are hit through the trigger.
class AbilitiesProjectilesBase : public ProjectileBase, public ITriggerListener {
 public:
  void Shoot(std::shared_ptr<ProjectileSettings> _settings) override;
  void SetPauseState(bool _paused) override;

 protected:
  void Initialize() override;
  void OnUpdate() override;
  virtual void TryDetectEnemy();

  bool IsTimeToDetectEnemy() const { return IsFlying() && enemyDetectionTimer.IsCompleted(); }
  void UpdateEnemyDetectionTimer() { enemyDetectionTimer.WaitFor(settings->EnemyDetectionInterval); }
  static void SetTimerPaused(Timer& _timer, bool _paused) { _paused ? _timer.Pause() : _timer.Continue(); }

 private:
  void OnTriggerEnter(Collider& _other) override;

  Timer enemyDetectionTimer;
  int m_wallsLayer = 0;
  BOOST_DESCRIBE_CLASS(AbilitiesProjectilesBase, (ProjectileBase), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
