/*
 * Tests how chests and pickups reach the hero during a run, and what they pay. The tests start a
 * run on the small stage that RunTest writes, drop rewards through the run's own dropper and
 * compare balances, inventory and log lines afterwards. One coin reward is worth 7, so balances
 * show how many were taken. Extra content is written before Start, and the run must exist before
 * something can be dropped.
 */
#include <set>

#include "engine/content/content.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/run/chests/chest.h"
#include "game/run/chests/chest_spawn_controller.h"
#include "game/run/drops/droppers.h"
#include "game/run/drops/pickups.h"
#include "game/run/drops/reward.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/statistics/statistics_manager.h"
#include "tests/game/run/flow/run_test.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

class DropsTest : public RunTest {
 protected:
  static int Coins() { return Currency::CurrencyManager::GetBalance(CurrencyType::Coins); }

  // Takes a path below "data/" without an extension, such as "pickups/bomb" or the "test/coins"
  // that Start writes. Needs a started run, because the dropper belongs to its spawn controller.
  static void Drop(const std::string& _pickup, const Vec3& _position = Vec3(0)) {
    GameplayManager::GetSpawnController()->GetRewardsDropper()->DropRewards(
        {Content::LoadData<RewardSettings>("data/" + _pickup)}, _position);
  }
};

// The phase brings a chest after 8 s. The 20 paused seconds don't count, so after 7 played seconds
// there is none yet, and it has to come within the next 4.
TEST_F(DropsTest, ChestsComeWithThePlayedTimeAndPayThoseWhoWalkUp) {
  Start(Survive(100));
  RunFor(7);
  Manager().PauseGame("test");
  RunFor(20);
  Manager().ResumeGame("test");
  EXPECT_THAT(All<Chest>(), testing::IsEmpty());
  // An assertion rather than an expectation, because front() below needs a chest in the list.
  ASSERT_TRUE(RunUntil([] { return !All<Chest>().empty(); }, 4));
  EXPECT_EQ(Coins(), 0);

  // Reached on the frame it appears, and the game paused before its first look for the hero.
  Hero().GetTransform().SetPosition(All<Chest>().front()->GetTransform().GetPosition());
  Manager().PauseGame("test");
  RunFor(3);
  EXPECT_EQ(All<Chest>().size(), 1u);
  Manager().ResumeGame("test");
  RunFor(4);
  // The chest gives its whole list, which names the 7 coin reward twice.
  EXPECT_EQ(Coins(), 14);
  EXPECT_THAT(All<Chest>(), testing::IsEmpty());
}

TEST_F(DropsTest, TheOneChestStrategyBringsAChestAtEachPhaseUnlessSpawningIsOff) {
  WriteContent("templates/test/one_chest", "ChestSpawnController: {useOneChestSpawn: true}");
  WriteContent("data/test/chest", R"(
type: GameplayChestSettings
m_chestPrefab: templates/pickups/chest
m_rewardsDropSettings: {giveAllRewards: true, m_possibleRewards: [data/test/coins]})");
  Start(Survive(100));
  // Silences the run's own controller, so that the chests counted below come from the clone alone.
  Find<ChestSpawnController>("Spawners").SetChestSpawnAllowedState(false);
  const auto settings = Content::LoadData<GameplayChestSettings>("data/test/chest");
  const Ref<ChestSpawnController> controller =
      Clone(Content::LoadTemplate("templates/test/one_chest")).GetComponent<ChestSpawnController>();
  const auto chests = [] { return All<Chest>().size(); };

  controller->SetSpawnSettings(settings);
  // No time has passed since the settings were handed over: the chest is made within that call.
  EXPECT_EQ(chests(), 1u);
  controller->SetChestSpawnAllowedState(false);
  controller->SetSpawnSettings(settings);
  // Neither new settings nor the passing of time may add a chest while spawning is off.
  RunFor(30);
  EXPECT_EQ(chests(), 1u);
  controller->SetChestSpawnAllowedState(true);
  controller->SetSpawnSettings(settings);
  EXPECT_EQ(chests(), 2u);
  // Null settings are accepted and bring no chest.
  controller->SetSpawnSettings(nullptr);
  EXPECT_EQ(chests(), 2u);
}

TEST_F(DropsTest, PickupsWaitForTheHeroPayOnceAndAreKeptOnLeaving) {
  Start(Survive(100));
  // The starting inventory may hold items already, so the check at the end compares against this
  // count.
  const size_t items = Equipment::EquipmentManager::Instance()->GetEquipmentCollectionUniqueData().size();
  // This coin lies 9 units away and must stay there. Were it collected, the balance would end at
  // 14 instead of 7.
  Drop("test/coins", Vec3(0, 0, 9));
  for (const char* pickup : {"test/coins", "pickups/blueprint", "pickups/equipment_early"}) Drop(pickup);
  Manager().PauseGame("test");
  RunFor(3);
  EXPECT_EQ(Coins(), 0);

  Manager().ResumeGame("test");
  RunFor(3);
  // The two coins look alike to the dropper, but the statistics hold three rewards: the near coin,
  // the blueprint and the item.
  EXPECT_EQ(GameplayManager::GetStatisticsManager()->GetCollectedRewardsStatistics().GetCollectedRewards().size(), 3u);
  Manager().UserGameEndRequest();
  EXPECT_EQ(Coins(), 7);
  // The blueprint must not be booked under the unknown kind.
  EXPECT_EQ(Currency::CurrencyManager::GetBalance(CurrencyType::Blueprint_Unknown), 0);
  EXPECT_EQ(Equipment::EquipmentManager::Instance()->GetEquipmentCollectionUniqueData().size(), items + 1);
}

TEST_F(DropsTest, ThePackHealsTheBombClearsTheScreenAndTheMagnetGathers) {
  Start(Survive(100));
  // Keeps the hero's own abilities from killing the enemies that the bomb is tested on.
  Hero().DisableAbilities();
  // Half the health is taken away, which leaves room for the pack to heal. Its gain is measured in
  // percentage points, with a tolerance of one.
  Hero().OnHit({.DamageAmount = Hero().GetMaxHealth() / 2});
  Step(2);
  const float wounded = Hero().GetCurrentHealthPercentage();
  Drop("pickups/health");
  RunFor(2);
  EXPECT_NEAR(Hero().GetCurrentHealthPercentage(), wounded + 10, 1);

  const auto spawn = [](const Vec3& _position) -> Enemy& {
    Enemy& enemy = GameplayManager::GetSpawnController()->GetEnemySpawnController()->GetEnemy(
        Content::LoadTemplate("templates/enemies/slime")->GetComponent<Enemy>());
    enemy.GetTransform().SetPosition(_position);
    return enemy;
  };
  // The two differ just in where they stand: the first is on the screen, the second is outside it
  // at the side. The bomb may kill the first alone.
  const Enemy& seen = spawn(Vec3(0, 0, 10));
  const Enemy& unseen = spawn(Vec3(15, 0, 0));
  Drop("pickups/bomb");
  RunFor(2);
  EXPECT_FALSE(seen.IsAlive());
  EXPECT_TRUE(unseen.IsAlive());

  // Gems that are no longer active can still be in the list, so they are filtered out.
  const auto gems = [] { return std::ranges::count_if(All<Experience>(), [](auto _gem) { return _gem->IsActive(); }); };
  // Without a gem on the ground the check on the magnet would pass without testing it.
  EXPECT_GT(gems(), 0);
  Drop("pickups/magnet");
  EXPECT_TRUE(RunUntil([&] { return gems() == 0; }));
}

TEST_F(DropsTest, MisAuthoredPickupsAreLoggedAndGiveNothing) {
  // Pairs a coin template with settings for a health pack. The next one does the reverse kind of
  // mix-up, giving an item template the settings of a currency.
  WriteContent("data/test/coins_as_health", "{type: HealthPackSettings, RewardPrefab: templates/pickups/coin}");
  WriteContent("data/test/item_as_coins",
               "{type: CurrencyRewardSettings, RewardPrefab: templates/pickups/equipment, currencyAmount: 7}");
  WriteContent("data/test/no_template", "{type: CurrencyRewardSettings, currencyAmount: 7}");
  WriteContent("data/test/nothing_to_draw", "{type: RewardsDropSettingsData, giveRandomRewards: true}");
  Start(Survive(100));
  const size_t items = Equipment::EquipmentManager::Instance()->GetEquipmentCollectionUniqueData().size();

  for (const char* pickup : {"test/coins_as_health", "test/item_as_coins", "test/no_template"}) Drop(pickup);
  // A random draw from an empty list gives an empty result and a log line.
  EXPECT_TRUE(Content::LoadData<RewardsDropSettingsData>("data/test/nothing_to_draw")->GetRewards().empty());
  RunFor(3);
  EXPECT_EQ(CountLogged("Currency reward: wrong type of settings detected"), 1);
  EXPECT_EQ(CountLogged("Equipment reward: wrong type of settings detected"), 1);
  EXPECT_EQ(CountLogged("A drop table lists a reward without a template"), 1);
  EXPECT_EQ(CountLogged("No rewards settings selected"), 1);
  // The filter goes by the class of the pickup and not by its settings, so the coin with health
  // pack settings is still counted.
  const auto lying = std::ranges::count_if(All<Reward>(), [](const Ref<Reward>& _reward) {
    return !dynamic_cast<const HealthPack*>(_reward.Get());  // The run's own pack is out of reach.
  });
  EXPECT_EQ(lying, 0);  // Both were picked up.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Equipment::EquipmentManager::Instance()->GetEquipmentCollectionUniqueData().size(), items);
}

// Each row pairs flags with the set of sizes that the draws must produce. Giving everything wins
// over a random draw. Five rewards come out of a list of two, so entries may repeat. The range [1,
// 3] yields 1 or 2, never 3. With neither way of giving switched on, the fixed amount has no
// effect.
TEST_F(DropsTest, TablesDrawWhatTheirFlagsSay) {
  const std::pair<std::string, std::set<size_t>> tables[] = {
      {"giveAllRewards: true, giveRandomRewards: true", {2}},
      {"giveRandomRewards: true, useFixedAmount: true, fixedAmount: 5", {5}},
      {"giveRandomRewards: true, useRandomAmount: true, randomRange: [1, 3]", {1, 2}},
      {"giveRandomRewards: true", {1}},
      {"useFixedAmount: true, fixedAmount: 5", {0}},
  };
  for (size_t i = 0; i < std::size(tables); ++i) {
    WriteContent(fmt::format("data/test/{}", i),
                 "{type: RewardsDropSettingsData, m_possibleRewards: [data/test/coins, "
                 "data/pickups/bomb], " +
                     tables[i].first + "}");
  }
  Start(Survive(100));

  for (size_t i = 0; i < std::size(tables); ++i) {
    const auto table = Content::LoadData<RewardsDropSettingsData>(fmt::format("data/test/{}", i));
    std::set<size_t> sizes;
    // A set keeps one entry per size, so comparing it checks both that no other size occurs and
    // that each expected one does. Fifty draws make it very unlikely that the random range shows
    // just one of its two sizes.
    for (int draw = 0; draw < 50; ++draw) sizes.insert(table->GetRewards().size());
    EXPECT_EQ(sizes, tables[i].second) << tables[i].first;
  }
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
