/*
 * A puddle is switched on with a callback, sends its collider's contacts to one damage handler,
 * and reports through the callback when its time is up.
 */
#pragma once

#include "game/combat/damage/contact_damage.h"
#include "game/framework/time/on_complete_timer.h"

namespace Prototypes::Duvodoved::Gameplay {

class EnemyPoisonTrailCollider;

// A pooled puddle that hurts the player who stands in it, for a while of unpaused play.
class Poison : public Component {
 public:
  void ActivatePoison(Callback<Poison&> _onComplete);

 private:
  // The timer calls back into this object, so it must not outlive it.
  void OnDestroy() override { OnCompleteTimerController::StopTimer(onCompleteTimer); }

  // Gets both the enter and the stay events, so a player who stands still in the puddle is tried
  // again.
  void Touched(Collider& _other) { contactDamage.TryHurtPlayer(_other, poisonDamage, damageCooldownTime); }
  void DryUp();

  Ref<EnemyPoisonTrailCollider> poisonCollider;
  float poisonOnScreenDuration = 0;
  int poisonDamage = 0;
  float damageCooldownTime = 0;

  ContactDamage contactDamage{"Poison damage cooldown timer"};
  TimerHandle onCompleteTimer;
  Callback<Poison&> onComplete;
  bool isActive = false;
  BOOST_DESCRIBE_CLASS(Poison, (Component), (), (),
                       (poisonCollider, poisonOnScreenDuration, poisonDamage, damageCooldownTime))
};

}  // namespace Prototypes::Duvodoved::Gameplay
