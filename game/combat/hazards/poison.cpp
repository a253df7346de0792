/*
 * Activation switches on the collider, its listeners and a timer; when the timer ends, DryUp
 * undoes all of that and hands the puddle back through the callback.
 */
#include "game/combat/hazards/poison.h"

#include "game/combat/hazards/enemy_poison_trail.h"

namespace Prototypes::Duvodoved::Gameplay {

void Poison::ActivatePoison(Callback<Poison&> _onComplete) {
  // Sets the flag and tests its old value in one step, so a second call while active leaves the
  // first callback and timer alone.
  if (std::exchange(isActive, true)) return Logger::Log("Poison already active " + GetName(), GetObject());
  onComplete = std::move(_onComplete);
  poisonCollider->ActivateCollider();
  poisonCollider->OnTriggerEnterDetected.Add(this, &Poison::Touched);
  poisonCollider->OnTriggerStayDetected.Add(this, &Poison::Touched);
  onCompleteTimer = OnCompleteTimerController::Instance().RunPausableTimer(
      poisonOnScreenDuration, {this, &Poison::DryUp}, "Enemy poison duration timer");
}

void Poison::DryUp() {
  isActive = false;
  poisonCollider->OnTriggerEnterDetected.Remove(this);
  poisonCollider->OnTriggerStayDetected.Remove(this);
  poisonCollider->DeactivateCollider();
  // Comes last, when the flag and the listeners are already cleared, so the callback may activate
  // this puddle again.
  onComplete(*this);
}

}  // namespace Prototypes::Duvodoved::Gameplay
