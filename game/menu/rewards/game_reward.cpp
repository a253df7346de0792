/*
 * Gives out the entries of a configured reward and returns records of what was given, ready to be
 * shown. GiveRewards lets ChooseEntries pick indices by the drop settings, then asks each picked
 * entry to give itself as currency or equipment. GetVisuals is the preview beside it: it gives
 * nothing and changes no balance.
 */
#include "game/menu/rewards/game_reward.h"

#include <numeric>

#include "game/menu/currency/currency_manager.h"
#include "game/menu/rewards/blueprints_helper.h"
#include "platform/text/enum_names.h"

namespace Prototypes {

using Currency::CurrencyManager;

// The enum is written with its namespace because the member CurrencyType hides it inside this
// class.
GameReward::CurrencyRewardData::CurrencyRewardData(Prototypes::CurrencyType _currencyType, int _currencyAmount)
    : RewardData(CurrencyManager::GetCurrencyIcon(_currencyType), std::to_string(_currencyAmount)),
      CurrencyType(_currencyType),
      CurrencyAmount(_currencyAmount) {}

std::shared_ptr<GameReward::CurrencyRewardData> GameReward::CurrencyRewardSettings::GiveReward() const {
  // Resolved once, so that the currency added and the one recorded are the same kind.
  const CurrencyType type = BlueprintsHelper::ResolveUnknownBlueprint(currencyType);
  CurrencyManager::AddCurrency(type, currencyAmount);
  return std::make_shared<CurrencyRewardData>(type, currencyAmount);
}

std::shared_ptr<EquipmentRewardData> GameReward::EquipmentRewardSettings::GiveReward() const {
  if (equipmentRewardSettingsType == EquipmentRewardSettingsType::UsePresetSettings) {
    Logger::LogError("Equipment presents not implemented");
    return nullptr;
  }
  const auto& pool = customDataPool.Array;
  const auto definition = pool.empty() ? nullptr : pool[Random::Range(0, static_cast<int>(pool.size()))];
  // Checked before the rarity is drawn, as there must be something to draw from. The null result
  // is left out by GiveRewards.
  if (!definition || rarityDropChances.Array.empty()) {
    Logger::LogError("Equipment reward has no item or no rarity to draw");
    return nullptr;
  }
  const auto chances = RandomByChance::ConvertToIContainsChance<Equipment::Rarity>(rarityDropChances.Array);
  return EquipmentRewardData::GiveNewItem(*definition, RandomByChance::GetRandomByChance(chances));
}

std::shared_ptr<RewardData> GameReward::RewardSettings::GiveReward() const {
  if (rewardType == RewardType::Currency) return currencyReward.GiveReward();
  return equipmentReward.GiveReward();
}

RewardVisuals GameReward::RewardSettings::GetVisuals() const {
  if (rewardType != RewardType::Currency) {
    Logger::LogError("Reward type not implemented: " + platform::EnumName(rewardType));
    return {};
  }
  // Built only for its icon and text. Blueprint_Unknown is not resolved here, so a preview does
  // not promise a certain kind.
  const CurrencyRewardData look(currencyReward.currencyType, currencyReward.currencyAmount);
  return {look.Icon, {}, look.Text};
}

RewardList GameReward::GiveRewards() const {
  RewardList given;
  if (rewards.empty()) {
    Logger::LogError("Reward has no entries: " + GetAssetName());
    return given;
  }
  for (const int index : ChooseEntries()) {
    // An entry that failed gives null and is skipped, so the list can be shorter than the number
    // chosen.
    if (auto record = rewards[index].GiveReward()) given.push_back(std::move(record));
  }
  return given;
}

RewardVisuals GameReward::GetVisuals() const {
  if (visualsSettings.useCustomVisuals) return visualsSettings.customRewardVisuals;
  // Without custom visuals the first entry stands for the whole reward.
  if (!rewards.empty()) return rewards.front().GetVisuals();
  Logger::LogError("Reward has no entries: " + GetAssetName());
  return {};
}

std::vector<int> GameReward::ChooseEntries() const {
  if (dropSettings.dropChancesType == DropSettings::DropType::DropFixedRewardsAmount) {
    return DrawDistinctEntries(dropSettings.fixedAmount);
  }
  if (dropSettings.dropChancesType == DropSettings::DropType::DropRandomRewardsAmount) {
    const Vec2 range = dropSettings.randomAmountRange;
    // The upper bound is left out and fractions are cut off: a range of 1 to 3 gives 1 or 2
    // entries.
    return DrawDistinctEntries(Random::Range(static_cast<int>(range.x), static_cast<int>(range.y)));
  }
  // Any other type gives every entry in order: three rewards yield 0, 1, 2.
  std::vector<int> all(rewards.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

std::vector<int> GameReward::DrawDistinctEntries(int _amount) const {
  // The loop below could never find more distinct indices than there are entries. The first entry
  // is given instead, which exists because GiveRewards has turned away an empty list.
  if (_amount > std::ssize(rewards)) {
    Logger::LogError("Rewards amount to give is higher than max rewards amount");
    return {0};
  }
  std::vector<int> drawn;
  // Draws again on a repeat: for 2 out of 3, the draws 1, 1, 0 give {1, 0}. An amount of zero or
  // less gives an empty list.
  while (std::ssize(drawn) < _amount) {
    const int index = Random::Range(0, static_cast<int>(rewards.size()));
    if (std::ranges::find(drawn, index) == drawn.end()) drawn.push_back(index);
  }
  return drawn;
}

}  // namespace Prototypes
