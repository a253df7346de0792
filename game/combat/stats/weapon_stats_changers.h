#pragma once

#include <span>

#include "game/combat/abilities/ability_data.h"
#include "game/combat/stats/stats_changer.h"

namespace Prototypes::Duvodoved::Gameplay {

class GameplayWeaponAbilityBase;

// The stats of one weapon that passives and equipment can change. An amount adds to what is there. A percentage builds
// the stat anew from its authored value and the weapon's steps, so it replaces every earlier bonus: pass the total.
class WeaponAbilityStatsChangersHolder : public StatsChangers {
 public:
  // All of this belongs to the weapon, which also owns the holder.
  struct Settings {
    GameplayWeaponAbilityBase& Weapon;
    Gameplay::WeaponSettings& WeaponSettings;
    Gameplay::ProjectileSettings& ProjectileSettings;
    std::span<const AbilityLevelUppersHolder> LevelUppersHolders;
    std::span<const StatsType> BlockedStats;
  };

  explicit WeaponAbilityStatsChangersHolder(const Settings& _settings);
  bool IsWeaponStats(StatsType _type) const { return Handles(_type); }
};

}  // namespace Prototypes::Duvodoved::Gameplay
