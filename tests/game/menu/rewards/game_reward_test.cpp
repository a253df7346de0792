/*
 * Checks what a `GameReward` hands out: the list it returns, and what reaches the wallet and the
 * collection. Rewards are written as YAML and loaded through `ProgressTest`, then given by calling
 * `GiveRewards` or by a `RewardsGetter` in a template. Where a draw is random, the tests pin the
 * odds, read the drawn kind back or repeat the draw.
 */
#include "game/menu/rewards/game_reward.h"

#include <set>

#include "game/menu/rewards/blueprints_helper.h"
#include "tests/game/menu/progress_test.h"

namespace Prototypes {
namespace {

using GameRewardTest = ProgressTest;

TEST_F(GameRewardTest, GivesEveryEntryAndLeavesOutThoseThatGiveNothing) {
  // Three of the five entries give something. The equipment entries without a pool add neither an
  // item nor an empty place in the list.
  const auto reward = LoadData<GameReward>(R"(
    type: GameReward
    rewards:
      - currencyReward: {currencyType: Coins, currencyAmount: 100}
      - {rewardType: Equipment, equipmentReward: {equipmentRewardSettingsType: UsePresetSettings}}
      - {rewardType: Equipment, equipmentReward: {equipmentRewardSettingsType: UseCustomSettings}}
      - currencyReward: {currencyType: Blueprint_Unknown, currencyAmount: 5}
      - rewardType: Equipment
        equipmentReward:
          equipmentRewardSettingsType: UseCustomSettings
          customDataPool: {Array: [data/equipment/items/armor_leaf]}
          rarityDropChances: {Array: [{rarity: Common, chance: 0}, {rarity: Rare, chance: 1}]})");
  const RewardList given = reward->GiveRewards();
  ASSERT_EQ(given.size(), 3u);
  EXPECT_EQ(given[0]->Text, "100");
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 100);

  // The unknown blueprint becomes a real kind when it is given. The draw is random, so the kind is
  // read from the reward and then used to check the balance and the icon.
  const CurrencyType kind = dynamic_cast<GameReward::CurrencyRewardData&>(*given[1]).CurrencyType;
  EXPECT_THAT(BlueprintsHelper::GetBlueprintsTypes(), testing::Contains(kind));
  EXPECT_EQ(Wallet::GetBalance(kind), 5);
  EXPECT_EQ(given[1]->Icon, Wallet::GetCurrencyIcon(kind));

  // A chance of 0 for Common leaves Rare as the one possible result, which fixes both the saved
  // entry and the frame.
  EXPECT_EQ(Collection(), "armorleaf:1:2:1");
  EXPECT_EQ(given[2]->CustomFrameIcon.GetName(), "frame_rare");
  EXPECT_EQ(CountLogged("Equipment presents not implemented"), 1);
  EXPECT_EQ(reward->GetVisuals().description, "100");
}

TEST_F(GameRewardTest, AGetterGivesItsRewardUnseen) {
  // No currency type is given, so this also relies on Coins being the default.
  WriteContent("templates/giver", "RewardsGetter: {gameReward: {rewards: [currencyReward: {currencyAmount: 7}]}}");
  Clone(Content::LoadTemplate("templates/giver")).GetComponent<RewardsGetter>()->GetReward();
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 7);
}

TEST_F(GameRewardTest, DropRulesGiveDistinctEntries) {
  // The upper end of the random range is left out: [1, 3] gives 1 or 2. Asking for 4 out of 3
  // entries falls back to a single one and logs it on every draw, hence the 40 messages below.
  const std::pair<const char*, std::set<size_t>> cases[] = {
      {"dropChancesType: DropFixedRewardsAmount, fixedAmount: 2", {2}},
      {"dropChancesType: DropRandomRewardsAmount, randomAmountRange: [1, 3]", {1, 2}},
      {"dropChancesType: DropFixedRewardsAmount, fixedAmount: 4", {1}}};
  for (const auto& [rule, expectedCounts] : cases) {
    const auto reward = LoadData<GameReward>(fmt::format(R"(
      type: GameReward
      dropSettings: {{{}}}
      rewards: [currencyReward: {{currencyAmount: 1}}, currencyReward: {{currencyAmount: 2}},
                currencyReward: {{currencyAmount: 3}}])",
                                                         rule));
    std::set<size_t> counts;
    // With even odds, 40 draws would miss one of the two random counts about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i) {
      const RewardList given = reward->GiveRewards();
      counts.insert(given.size());
      // The three amounts differ, so equal texts in a pair would mean that one entry was drawn
      // twice.
      EXPECT_TRUE(given.size() != 2 || given[0]->Text != given[1]->Text);
    }
    EXPECT_EQ(counts, expectedCounts) << rule;
  }
  EXPECT_EQ(CountLogged("Rewards amount to give is higher than max rewards amount"), 40);

  // Asking for one reward from an empty list must give an empty result, and the visuals must do
  // without an image.
  const auto empty = LoadData<GameReward>(
      "{type: GameReward, dropSettings: {dropChancesType: DropFixedRewardsAmount, fixedAmount: 1}}");
  EXPECT_TRUE(empty->GiveRewards().empty());
  EXPECT_FALSE(empty->GetVisuals().image);
}

}  // namespace
}  // namespace Prototypes
