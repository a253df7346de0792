#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/data/data_holder.h"
#include "game/framework/data/random_by_chance.h"
#include "game/framework/prices/price_data.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes {

// An authored reward that gives itself: a list of currencies and item draws, and a rule for how many of them are given.
class GameReward : public DataAsset {
 public:
  enum class RewardType { Currency, Equipment };
  BOOST_DESCRIBE_NESTED_ENUM(RewardType, Currency, Equipment)

  enum class EquipmentRewardSettingsType { UsePresetSettings, UseCustomSettings };
  BOOST_DESCRIBE_NESTED_ENUM(EquipmentRewardSettingsType, UsePresetSettings, UseCustomSettings)

  enum class EquipmentPresetSettingsType { Common, Uncommon, Rare, Epic, Legendary };
  BOOST_DESCRIBE_NESTED_ENUM(EquipmentPresetSettingsType, Common, Uncommon, Rare, Epic, Legendary)

  struct CurrencyRewardData : RewardData {
    CurrencyRewardData(Prototypes::CurrencyType _currencyType, int _currencyAmount);

    Prototypes::CurrencyType CurrencyType;
    int CurrencyAmount;
  };

  struct CurrencyRewardSettings {
    // Blueprint_Unknown gives a random kind of blueprint.
    std::shared_ptr<CurrencyRewardData> GiveReward() const;

    CurrencyType currencyType{};
    int currencyAmount = 0;
    BOOST_DESCRIBE_CLASS(CurrencyRewardSettings, (), (currencyType, currencyAmount), (), ())
  };

  struct RarityDropChances : IContainsChance<Equipment::Rarity> {
    float GetChance() const override { return chance; }
    Equipment::Rarity GetObject() const override { return rarity; }

    Equipment::Rarity rarity{};
    float chance = 0;
    BOOST_DESCRIBE_CLASS(RarityDropChances, (), (rarity, chance), (), ())
  };

  struct EquipmentRewardSettings {
    // Null, with a line in the log, when there is nothing to draw from.
    std::shared_ptr<EquipmentRewardData> GiveReward() const;

    EquipmentRewardSettingsType equipmentRewardSettingsType{};
    EquipmentPresetSettingsType presetSettingsType{};
    NestedArray<std::shared_ptr<Equipment::ConstantEquipmentData>> customDataPool;
    NestedArray<RarityDropChances> rarityDropChances;
    BOOST_DESCRIBE_CLASS(EquipmentRewardSettings, (),
                         (equipmentRewardSettingsType, presetSettingsType, customDataPool, rarityDropChances), (), ())
  };

  struct RewardSettings {
    // Null when nothing was given.
    std::shared_ptr<RewardData> GiveReward() const;
    RewardVisuals GetVisuals() const;

    std::string inspectorName;
    RewardType rewardType{};
    CurrencyRewardSettings currencyReward;
    EquipmentRewardSettings equipmentReward;
    BOOST_DESCRIBE_CLASS(RewardSettings, (), (inspectorName, rewardType, currencyReward, equipmentReward), (), ())
  };

  struct VisualsSettings {
    bool useCustomVisuals = false;
    RewardVisuals customRewardVisuals;
    BOOST_DESCRIBE_CLASS(VisualsSettings, (), (useCustomVisuals, customRewardVisuals), (), ())
  };

  struct DropSettings {
    enum class DropType { DropAllRewards, DropFixedRewardsAmount, DropRandomRewardsAmount };
    BOOST_DESCRIBE_NESTED_ENUM(DropType, DropAllRewards, DropFixedRewardsAmount, DropRandomRewardsAmount)

    DropType dropChancesType{};
    int fixedAmount = 0;
    Vec2 randomAmountRange{};  // The upper bound is excluded.
    BOOST_DESCRIBE_CLASS(DropSettings, (), (dropChancesType, fixedAmount, randomAmountRange), (), ())
  };

  // One record for each entry that gave something.
  RewardList GiveRewards() const;
  // The custom picture, or else the first entry's.
  RewardVisuals GetVisuals() const;

 private:
  std::vector<int> ChooseEntries() const;
  std::vector<int> DrawDistinctEntries(int _amount) const;

  VisualsSettings visualsSettings;
  DropSettings dropSettings;
  std::vector<RewardSettings> rewards;
  BOOST_DESCRIBE_CLASS(GameReward, (DataAsset), (), (), (visualsSettings, dropSettings, rewards))
};

// Gives a reward without showing it, for wiring to a control.
class RewardsGetter : public Component {
 public:
  void GetReward() const { gameReward->GiveRewards(); }

 private:
  std::shared_ptr<GameReward> gameReward;
  BOOST_DESCRIBE_CLASS(RewardsGetter, (Component), (), (), (gameReward))
};

}  // namespace Prototypes
