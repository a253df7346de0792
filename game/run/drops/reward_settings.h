#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/foundation.h"
#include "game/framework/prices/price_data.h"

namespace Prototypes::Shop {
class MultipleEquipmentsDropChanceHolder;
}

namespace Prototypes::Duvodoved::Gameplay {

class Reward;

// One kind of pickup. The magnet and the bomb need no more than this.
struct RewardSettings : DataAsset {
  std::string Description;
  Ref<Reward> RewardPrefab;
  BOOST_DESCRIBE_CLASS(RewardSettings, (DataAsset), (Description, RewardPrefab), (), ())
};

struct CurrencyRewardSettings : RewardSettings {
  CurrencyType currencyType = CurrencyType::Coins;
  int currencyAmount = 0;
  BOOST_DESCRIBE_CLASS(CurrencyRewardSettings, (RewardSettings), (currencyType, currencyAmount), (), ())
};

struct EquipmentRewardSettings : RewardSettings {
  std::shared_ptr<Shop::MultipleEquipmentsDropChanceHolder> dropChancesHolder;
  BOOST_DESCRIBE_CLASS(EquipmentRewardSettings, (RewardSettings), (dropChancesHolder), (), ())
};

struct HealthPackSettings : RewardSettings {
  int RestorePercentage = 0;
  BOOST_DESCRIBE_CLASS(HealthPackSettings, (RewardSettings), (RestorePercentage), (), ())
};

using RewardSettingsList = std::vector<std::shared_ptr<RewardSettings>>;

// What an enemy or a chest drops: everything listed, or some picks from the list. A pickup is made more likely by
// listing it more often.
class RewardsDropSettingsData : public DataAsset {
 public:
  // A new draw each time.
  RewardSettingsList GetRewards() const;

 private:
  RewardSettingsList GetRandomisedRewards() const;
  int GetRandomRewardsSpawnAmount() const;

  RewardSettingsList m_possibleRewards;
  bool giveAllRewards = false;
  bool giveRandomRewards = false;
  bool useFixedAmount = false;
  int fixedAmount = 0;
  bool useRandomAmount = false;
  // The draw is cut to a whole number, so [0, 1.25] drops one thing one time in five.
  Vec2 randomRange;
  BOOST_DESCRIBE_CLASS(RewardsDropSettingsData, (DataAsset), (), (),
                       (m_possibleRewards, giveAllRewards, giveRandomRewards, useFixedAmount, fixedAmount,
                        useRandomAmount, randomRange))
};

}  // namespace Prototypes::Duvodoved::Gameplay
