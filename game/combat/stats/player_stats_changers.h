#pragma once

#include "game/combat/stats/stats_changer.h"

namespace Prototypes::Duvodoved::Gameplay {

class CharacterHealth;
class Player;
class PlayerDamageTaker;

// The stats that belong to the hero rather than to a weapon: health, armour, pick-up range and regeneration. Each
// change adds to those before it.
class PlayerStatsChangeController : public StatsChangers {
 public:
  PlayerStatsChangeController(Player& _player, CharacterHealth& _health, PlayerDamageTaker& _damageTaker);
  bool IsPlayerStats(StatsType _type) const { return Handles(_type); }
};

}  // namespace Prototypes::Duvodoved::Gameplay
