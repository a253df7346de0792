#pragma once

#include "game/combat/damage/damage.h"

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class PlayerAnimator;

// Decides what a hit does to the hero, and makes the player feel it. Unlike an enemy's, the hero's hits land at once.
class PlayerDamageTaker : public Tracked {
 public:
  // Armour never blocks a whole hit.
  static constexpr int MIN_DAMAGE_AMOUNT = 1;

  struct Settings {
    Ref<PlayerAnimator> Animator;
    Ref<CharacterHealth> Health;
    Callback<> OnDead;
  };

  explicit PlayerDamageTaker(Settings _settings) : settings(std::move(_settings)) {}

  void OnHit(Damage _damage);
  // The time runs on through a pause, and overlapping spells end with the first.
  void MakeInvincible(float _seconds);
  void IncreaseDamageReduction(int _amount) { damageReduction += _amount; }

 private:
  void TryReduceDamage(Damage& _damage) const;

  Settings settings;
  int damageReduction = 0;
  bool isInvincible = false;
};

}  // namespace Prototypes::Duvodoved::Gameplay
