#pragma once

#include "game/combat/ai/state.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// Base of the special moves, which can recur only after a cooldown. It starts on every exit, so each is ready at first.
class CooldownStateBase : public State {
 public:
  bool CanEnter() const override { return cooldownTimer.IsCompleted(); }
  void OnExit() override { StartCooldownTimer(); }

 protected:
  void OnCreate() override { cooldownTimer.SetDebugIdentifier(TypeName(typeid(*this)) + " cooldown of " + GetName()); }

 private:
  void StartCooldownTimer() { cooldownTimer.SetTargetTime(Time::Now() + GetCooldownTime()); }

  float GetCooldownTime() const {
    if (useRandomCooldownTime) return Random::Range(randomCooldownTimeRange.x, randomCooldownTimeRange.y);
    return useFixedCooldownTime ? cooldownTime : 0;
  }

  bool useFixedCooldownTime = false;
  float cooldownTime = 0;
  bool useRandomCooldownTime = false;
  Vec2 randomCooldownTimeRange{1, 6};
  PausableTimer cooldownTimer;
  BOOST_DESCRIBE_CLASS(CooldownStateBase, (State), (), (),
                       (useFixedCooldownTime, cooldownTime, useRandomCooldownTime, randomCooldownTimeRange))
};

}  // namespace Prototypes::Duvodoved::Gameplay
