#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/core/singleton.h"
#include "game/menu/equipment/items/stats_value_data.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes {
class DataHolder;
}

namespace Prototypes::Duvodoved::Gameplay {

// The hero as they are before any item or upgrade.
class PlayerSettings : public DataAsset {
 public:
  Sprite GetMainImage() const { return mainImage; }
  const std::vector<StatsValueData>& GetBaseStats() const { return baseStats; }
  // The item that stands in for a run while no weapon is worn.
  const Equipment::UniqueEquipmentData& GetDefaultPlayerWeapon() const { return defaultPlayerWeapon; }
  // How long the weapons keep a target. It is also the length of the hero's flash when hit.
  float GetEnemyDetectionInterval() const { return enemyDetectionInterval; }

 private:
  Sprite mainImage;
  std::vector<StatsValueData> baseStats;
  Equipment::UniqueEquipmentData defaultPlayerWeapon;
  float enemyDetectionInterval = 0;
  BOOST_DESCRIBE_CLASS(PlayerSettings, (DataAsset), (), (),
                       (mainImage, baseStats, defaultPlayerWeapon, enemyDetectionInterval))
};

// Adds up the hero's health and damage from the base values, the worn items and the kingdom's upgrades. Every hit asks
// for the damage, so the sums are kept until the save changes.
class PlayerStatsGetter {
 public:
  PlayerStatsGetter(std::vector<StatsValueData> _baseStats, std::shared_ptr<DataHolder> _kingdomDataHolder)
      : baseStats(std::move(_baseStats)), kingdomDataHolder(std::move(_kingdomDataHolder)) {}

  // Health, then damage.
  const std::vector<StatsValueData>& GetStats();

 private:
  int GetKingdomStats(StatsType _type) const;

  std::vector<StatsValueData> baseStats;
  std::shared_ptr<DataHolder> kingdomDataHolder;
  std::vector<StatsValueData> stats;
  std::optional<std::uint64_t> saveRevision;  // That the stats were added up from.
};

// The hero's settings and lasting stats, for the menu and the run alike.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  static const PlayerSettings& GetSettings() { return *Instance()->playerSettings; }
  const DataHolder& GetKingdomDataHolder() const { return *kingdomDataHolder; }
  Equipment::UniqueEquipmentData GetDefaultPlayerWeapon() const { return playerSettings->GetDefaultPlayerWeapon(); }

  std::vector<StatsValueData> GetPlayerStats() { return GetStatsGetter().GetStats(); }
  StatsValueData GetDamageStats();

 private:
  PlayerStatsGetter& GetStatsGetter();

  std::shared_ptr<PlayerSettings> playerSettings;
  std::shared_ptr<DataHolder> kingdomDataHolder;
  std::optional<PlayerStatsGetter> statsGetter;
  BOOST_DESCRIBE_CLASS(PlayerManager, (Singleton), (), (), (playerSettings, kingdomDataHolder))
};

}  // namespace Prototypes::Duvodoved::Gameplay
