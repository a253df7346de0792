/*
 * Carries out an enemy's chase and its melee hit: the settings supply the target, the chase hands
 * it to the movement and lasts until that is near, and the attack strikes whatever target it holds
 * on entry.
 */
#include "game/combat/ai/states/melee_states.h"

#include "game/combat/grid/grid_movable_base.h"

namespace Prototypes::Duvodoved::Gameplay {

void ChaseState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(&_settings)) {
    movement->SetTarget(settings->TargetTransform);
  }
}

bool ChaseState::IsNearTarget() const { return movement->IsNearTarget(); }

void AttackState::SetSettings(const StateSettingsBase& _settings) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(&_settings)) {
    target = settings->TargetToAttack;
    damage = settings->Damage;
  }
}

void AttackState::OnEnter() {
  // Set whether or not there is a target, so an entry without one also uses up the interval.
  nextAttackTime = Time::Now() + intervalBetweenAttacks;
  if (target) target->OnHit(GetDamage());
}

Damage AttackState::GetDamage() const {
  const bool isCritical = Random::Value() < static_cast<float>(criticalHitChance);
  // A critical hit doubles the damage, so 3 becomes 6.
  return {isCritical ? 2 * damage : damage, isCritical, GetTransform().GetPosition(), 0};
}

}  // namespace Prototypes::Duvodoved::Gameplay
