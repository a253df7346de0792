/*
 * Turns a touch into a hit on the player when the cooldown has run out and the game is not paused;
 * a touch by anything else leaves the cooldown alone.
 */
#include "game/combat/damage/contact_damage.h"

#include "engine/physics/collider.h"
#include "game/combat/damage/attackable.h"

namespace Prototypes::Duvodoved::Gameplay {

bool ContactDamage::IsAttackAllowed() const {
  return cooldownTimer.IsCompleted() && !Pauser::Instance().IsGamePaused();
}

void ContactDamage::TryHurtPlayer(Collider& _other, int _damage, float _cooldownSeconds) {
  if (!IsAttackAllowed() || _other.GetObject().GetTag() != "Player") return;
  // Started before the hit, so a contact raised during OnHit already meets the new cooldown.
  cooldownTimer.SetTargetTime(Time::Now() + _cooldownSeconds);
  if (const Ref<IAttackable> player = _other.GetComponent<IAttackable>()) player->OnHit({.DamageAmount = _damage});
}

}  // namespace Prototypes::Duvodoved::Gameplay
