/*
 * Connects four of the hero's stats to the objects that hold them. The controller's constructor
 * registers one changer per stat, and ApplyToStats of the base class later picks the changer by
 * type. Percentages of health and pick-up range are first converted to an amount and then take the
 * same path as amounts. Armor and regeneration know amounts only, so a percentage for them ends in
 * the base class's error.
 */
#include "game/combat/stats/player_stats_changers.h"

#include "game/combat/health/character_health.h"
#include "game/combat/player/player.h"
#include "game/combat/player/player_damage_taker.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

class PlayerMaxHpIncreaser : public StatsChanger {
 public:
  explicit PlayerMaxHpIncreaser(CharacterHealth& _health) : StatsChanger(StatsType::Health), characterHealth(_health) {}

 private:
  void IncreaseStatsByAmount(float _value, Operation _operation) override {
    // The maximum changes by whole points: 12.5 adds 12.
    characterHealth->AddToMaxHealth(SignedWhole(_value, _operation));
  }
  // Of the current health, not of the maximum.
  void IncreaseStatsByPercent(float _percent, Operation _operation) override {
    // At a current health of 80, 10 percent gives 8. The operation is passed on rather than
    // applied here, since applying the sign twice would turn a subtraction into an addition.
    IncreaseStatsByAmount(GetPercent(static_cast<float>(characterHealth->GetCurrentHealth()), _percent), _operation);
  }

  Ref<CharacterHealth> characterHealth;
};

class PlayerArmorIncreaser : public StatsChanger {
 public:
  explicit PlayerArmorIncreaser(PlayerDamageTaker& _damageTaker)
      : StatsChanger(StatsType::Armor), damageTaker(_damageTaker) {}

 private:
  void IncreaseStatsByAmount(float _value, Operation _operation) override {
    // Whole points again, so an amount of 0.5 changes nothing.
    damageTaker->IncreaseDamageReduction(SignedWhole(_value, _operation));
  }

  Ref<PlayerDamageTaker> damageTaker;
};

class PlayerPickupRangeIncreaser : public StatsChanger {
 public:
  explicit PlayerPickupRangeIncreaser(Player& _player) : StatsChanger(StatsType::PickupRange), player(_player) {}

 private:
  void IncreaseStatsByAmount(float _value, Operation _operation) override {
    player->IncreasePickupRange(Signed(_value, _operation));
  }
  void IncreaseStatsByPercent(float _percent, Operation _operation) override {
    // Based on the distance that the player reports now: at 10, a 20 percent raise adds 2.
    IncreaseStatsByAmount(GetPercent(player->GetPickupDistance(), _percent), _operation);
  }

  Ref<Player> player;
};

class PlayerHpGenerationIncreaser : public StatsChanger {
 public:
  explicit PlayerHpGenerationIncreaser(CharacterHealth& _health)
      : StatsChanger(StatsType::HpGeneration), characterHealth(_health) {}

 private:
  void IncreaseStatsByAmount(float _value, Operation _operation) override {
    // Passed on with its fraction, unlike maximum health and armor.
    characterHealth->IncreaseHpGeneration(Signed(_value, _operation));
  }

  Ref<CharacterHealth> characterHealth;
};

}  // namespace

PlayerStatsChangeController::PlayerStatsChangeController(Player& _player, CharacterHealth& _health,
                                                         PlayerDamageTaker& _damageTaker) {
  // IsPlayerStats answers from this registration, so a new hero stat needs its changer added here
  // to be recognized.
  Add(std::make_unique<PlayerMaxHpIncreaser>(_health));
  Add(std::make_unique<PlayerArmorIncreaser>(_damageTaker));
  Add(std::make_unique<PlayerPickupRangeIncreaser>(_player));
  Add(std::make_unique<PlayerHpGenerationIncreaser>(_health));
}

}  // namespace Prototypes::Duvodoved::Gameplay
