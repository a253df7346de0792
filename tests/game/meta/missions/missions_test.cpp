/*
 * Runs the missions through the real menu and real scene changes, from the events that feed them
 * to the rows, badges and rewards. Progress lives in one saved record that Saver reads and writes,
 * so a test can set it directly or let stages, kills and purchases move it. Groups differ in
 * lifetime: a daily reset clears daily progress while weekly and feat progress stays. Where the
 * shipped missions would get in the way, a test writes its own mission template before OpenMenu
 * loads it.
 */
#include "engine/content/content.h"
#include "game/combat/enemies/enemy.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/shell/game_manager.h"
#include "game/menu/shop/catalogue/shop_manager.h"
#include "game/menu/shop/shop_button.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/missions/framework/missions_collection.h"
#include "game/meta/missions/framework/scene_load_detector.h"
#include "game/meta/missions/main_menu_missions_data_saver.h"
#include "game/meta/missions/main_menu_missions_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "platform/text/enum_names.h"
#include "tests/game/menu/menu_test.h"

namespace Prototypes::Missions {
namespace {

using testing::ElementsAre;
using Saver = MainMenuMissionsDataSaver;

class MissionsTest : public MenuTest {
 protected:
  std::vector<Ref<MainMenuMissionBase>> All() {
    return MainMenuMissionsManager::Instance()->GetComponentsInChildren<MainMenuMissionBase>();
  }

  // Looks the mission up again at each call, which matters after a scene change. An unknown
  // identifier throws, so a misspelt name ends the test at once.
  MainMenuMissionBase& Mission(const std::string& _identifier) {
    for (const auto& mission : All()) {
      if (mission->GetMissionIdentifier() == _identifier) return *mission;
    }
    throw std::runtime_error("No mission " + _identifier);
  }

  std::vector<std::string> Rows() {
    std::vector<std::string> identifiers;
    for (const auto& row : FindObject("DailyMissions").GetComponentsInChildren<MissionCollectionItem>()) {
      // Cuts off the six characters of "daily_", so "daily_win" becomes "win".
      identifiers.push_back(dynamic_cast<MainMenuMissionBase&>(row->GetMission()).GetMissionIdentifier().substr(6));
    }
    return identifiers;
  }

  void GoTo(SceneType _scene) {
    GameManager::Instance()->ChangeScene(_scene);
    // A failed ASSERT returns from this helper alone, and the calling test would carry on.
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance()->IsSceneChangeInProgress(); }));
    RunFor(0.5);
  }
};

TEST_F(MissionsTest, EachHasItsOwnKeyAndOneReward) {
  OpenMenu();
  std::set<std::string> identifiers;
  for (const auto& mission : All()) {
    // The insert reports false for an identifier that is already in the set. Two missions with one
    // key would share their saved progress.
    EXPECT_TRUE(identifiers.insert(mission->GetMissionIdentifier()).second) << mission->GetMissionIdentifier();
    EXPECT_EQ(mission->GetRewards().size(), 1u);
    EXPECT_GT(mission->GetRequiredAmount(), 0);
  }
}

// The start of a run counts on arrival, while kills are collected and handed over when the run is
// left. That is why the saved 290 does not move during the fight.
TEST_F(MissionsTest, ARunCountsItsStartAtOnceAndItsKillsWhenItIsLeft) {
  OpenMenu({{"last_selected_stage_save_key", "1"}});
  Saver::SetMissionProgress("daily_enemies", 290);
  GoTo(SceneType::Gameplay);
  EXPECT_TRUE(Mission("daily_newest_land").IsCompleted());

  auto& victim = *Content::LoadTemplate("templates/enemies/toadstool")->GetComponent<Duvodoved::Gameplay::Enemy>();
  // Raising the event on the template reports 57 deaths without spawning an enemy.
  for (int i = 0; i < 57; ++i) victim.OnDeadGlobal.Raise(victim);
  Duvodoved::Gameplay::DefeatBossGoal::OnBossDefeated.Raise(victim);
  EXPECT_EQ(Mission("daily_enemies").LoadProgress(), 290);

  GoTo(SceneType::MainMenu);
  // 290 and 57 would make 347, but the progress stops at the required 300.
  EXPECT_EQ(Mission("daily_enemies").LoadProgress(), 300);
  EXPECT_EQ(CountLogged("request: MainMenu MissionCompleted daily_enemies"), 1);
  EXPECT_EQ(Mission("weekly_bosses").LoadProgress(), 1);

  // An older stage is not the newest, and the kills are not counted again.
  MainMenuMissionsManager::Instance()->ForceResetDailyMissions();
  StageSaver::NewStageSelected(StageType::Outskirts);
  GoTo(SceneType::Gameplay);
  GoTo(SceneType::MainMenu);
  EXPECT_FALSE(Mission("daily_newest_land").IsCompleted());
  // The second run has no kills. If the first run's were handed over again, this would read 114.
  EXPECT_EQ(Mission("weekly_enemies").LoadProgress(), 57);
}

// The save selects stage 1 while the written list holds one stage. Gameplay cannot go on and
// returns to the menu by itself, and the attempt must not count as a run.
TEST_F(MissionsTest, ARunOnAStageThatIsNotThereCountsNothing) {
  WriteContent("data/stages/all", "type: StagesSettingsHolder\nstagesSettings: [data/stages/outskirts]");
  OpenMenu({{"last_selected_stage_save_key", "1"}});
  GoTo(SceneType::Gameplay);
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->GetCurrentSceneType() == SceneType::MainMenu; }));
  EXPECT_EQ(Mission("daily_newest_land").LoadProgress(), 0);
}

TEST_F(MissionsTest, TheSceneWatcherReportsALeavingOnceTheNextSceneHasLoaded) {
  OpenMenu();
  Object& holder = Object::Create("Watcher");
  // Without this the watcher would go away with the scene it is meant to see leaving.
  holder.KeepAcrossScenes();
  SceneLoadDetector& watcher = holder.AddComponent<SceneLoadDetector>();
  std::vector<std::string> heard;
  watcher.RequiredSceneLoadDetected.Add(this, [&] { heard.push_back("entered"); });
  watcher.RequiredSceneUnloadDetected.Add(this, [&] { heard.push_back("left"); });
  watcher.SceneLoaded.Add(this, [&](SceneType _scene) { heard.push_back("loaded " + platform::EnumName(_scene)); });
  watcher.SceneUnloaded.Add(this, [&](SceneType _scene) { heard.push_back("unloaded " + platform::EnumName(_scene)); });

  // Already in the scene: no leaving is reported.
  watcher.SetSceneToDetect(SceneType::MainMenu);
  // The exchange empties the list while reading it, so each check sees just the events since the
  // last one.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("entered", "loaded MainMenu"));
  GoTo(SceneType::Gameplay);
  // Both leaving events come after the change has begun but ahead of "loaded Gameplay", in this
  // fixed order.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("left", "unloaded MainMenu", "loaded Gameplay"));
  GoTo(SceneType::MainMenu);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("entered", "unloaded Gameplay", "loaded MainMenu"));
  GoTo(SceneType::MainMenu);
  // Loading the watched scene over itself counts as entering again, with no leaving in between.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("entered", "loaded MainMenu"));
}

TEST_F(MissionsTest, AReplayIsNoNewStageAndTheLastStageEndsThoseMissions) {
  OpenMenu();
  StageSaver::StageCompleted(StageType::Outskirts);
  EXPECT_EQ(Mission("feat_wins").LoadProgress(), 1);
  // Outskirts is a replay here, so it adds a win but no new land.
  EXPECT_EQ(Mission("feat_new_lands").LoadProgress(), 0);

  const int dailyMissions = Mission("daily_all").GetRequiredAmount();
  StageSaver::StageCompleted(StageType::Frost);
  EXPECT_TRUE(Mission("weekly_new_land").IsAllowedToUse());
  EXPECT_FALSE(Mission("feat_new_lands").IsAllowedToUse());
  // After Frost there is no further stage to reach. A daily mission that can no longer be done
  // leaves its group, and the mission that asks for the whole group must ask for one less, or it
  // could not be finished.
  EXPECT_EQ(Mission("daily_all").GetRequiredAmount(), dailyMissions - 1);
}

TEST_F(MissionsTest, RowsSortByStateAndAClaimPaysOnce) {
  OpenMenu();
  Saver::SetMissionProgress("daily_win", 1);
  Saver::SetMissionProgress("daily_enemies", 300);
  Saver::SetMissionRewardCollected("daily_enemies", true);
  for (const char* button : {"MissionsButton", "Weekly", "Daily"}) Hammer(button, 2);
  // Finished missions that wait for their reward come first, then the unfinished ones, then those
  // already collected.
  EXPECT_THAT(Rows(), ElementsAre("login", "win", "all", "newest_land", "level_up", "shop", "enemies"));
  // The group mission does not count itself, which leaves 6 of the 7 rows. Login, win and enemies
  // are done, and a collected reward still counts as done.
  See("3/6");

  Hammer("Claim", 4);
  Hammer("Collect", 1);
  // Repeated presses on Claim pay for one mission, so the balance shows a single reward of 10, and
  // "win" moves to the end of the rows.
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Premium), 10);
  EXPECT_THAT(Rows(), ElementsAre("login", "all", "newest_land", "level_up", "shop", "enemies", "win"));
  // The login reward is still waiting, which keeps the badge until the next claim.
  EXPECT_TRUE(HasBadge("MissionsButton"));
  Hammer("Claim", 1);
  Hammer("Collect", 1);
  Hammer("Back", 1);
  EXPECT_FALSE(HasBadge("MissionsButton"));
  EXPECT_FALSE(HasBadge("LobbyTabButton"));
}

TEST_F(MissionsTest, MidnightResetsTheDailyMissionsUnderAnOpenScreen) {
  // Switched on ahead of OpenMenu, so the reset at opening and the one at midnight go by the same
  // simulated clock.
  Config::SIMULATE_TIME = true;
  OpenMenu();
  StageSaver::StageCompleted(StageType::Outskirts);
  Mission("daily_login").ClaimRewards();
  Tap("MissionsButton");
  RunFor(21);
  // One reset belongs to the opening of the menu and the other to midnight, which falls within the
  // 21 seconds.
  EXPECT_EQ(CountLogged("Reset daily missions"), 2);
  EXPECT_EQ(SaveManager::GetDateTime("DailyMissionsResetDate", {}).Day(), 2);
  // The reward claimed before midnight can be claimed anew, while the feat keeps its win.
  EXPECT_TRUE(Mission("daily_login").IsWaitingForClaim());
  EXPECT_EQ(Mission("feat_wins").LoadProgress(), 1);

  Tap("Claim");
  NotSee("Daily Missions");
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Premium), 0);
}

// The second "a" repeats a key and "b" has no value, so both are dropped and the first "a" keeps
// its 2. The next write stores the cleaned record together with the new "c", whose progress starts
// at 0.
TEST_F(MissionsTest, ADamagedRecordKeepsItsWholePairs) {
  OpenMenu();
  SaveManager::SetString(Saver::SAVE_KEY,
                         R"({"MissionsData":{"keys":["a","a","b"],"values":[{"Progress":2},{"Progress":7}]}})");
  Saver::SetMissionRewardCollected("c", true);
  EXPECT_EQ(SaveManager::GetString(Saver::SAVE_KEY),
            R"({"MissionsData":{"keys":["a","c"],"values":[{"Progress":2,"IsRewardCollected":false},)"
            R"({"Progress":0,"IsRewardCollected":true}]}})");
  EXPECT_EQ(CountLogged("repeated or unpaired"), 1);

  SaveManager::SetString(Saver::SAVE_KEY, "{broken");
  // Text that cannot be parsed reads as no progress instead of throwing.
  EXPECT_EQ(Saver::GetMissionProgress("a"), 0);
}

// A mission that is started twice must not listen twice, or each purchase would add 2.
TEST_F(MissionsTest, ADayStartedTwiceOverCountsEachPaidPurchaseOnce) {
  WriteContent("templates/missions/daily", R"(
    MainMenuMissionsHolder: {gameMissionsType: Daily}
    BuyItemsAtShop: {missionIdentifier: shop, itemsToBuyAmount: 10})");
  // The first start of a day resets and starts the daily missions, and then starts every mission.
  OpenMenu();
  EXPECT_EQ(CountLogged("Reset daily missions"), 1);
  int paid = 0;
  for (const auto& card : FindObject("ShopTab").GetComponentsInChildren<MainMenu::Shop::ShopButton>()) {
    const Shop::ItemData& item = *card->GetItemData();
    Shop::ShopManager::OnPurchased.Raise(item);
    // The comparison adds 1 for a priced item and 0 for a free one.
    paid += item.GetPriceData().PriceType != PriceType::Free;
    EXPECT_EQ(Mission("shop").LoadProgress(), paid) << item.GetIdentifier();
  }
  // Makes sure that the loop has really met several paid items.
  EXPECT_GT(paid, 1);
}

// With no other weekly mission the required amount is 0. The mission then counts as finished from
// the start, and its bar must be full although 0 of 0 has no quotient.
TEST_F(MissionsTest, FinishingAllOfAGroupWithNothingElseInItIsDoneAtOnce) {
  WriteContent("templates/missions/weekly", R"(
    MainMenuMissionsHolder: {gameMissionsType: Weekly}
    CompleteAllMissionsOfTypeMission:
      missionIdentifier: all
      missionsType: Weekly
      rewards: [{rewards: [{currencyReward: {currencyType: Coins, currencyAmount: 5}}]}])");
  OpenMenu();
  EXPECT_TRUE(HasBadge("MissionsButton"));
  for (const char* button : {"MissionsButton", "Weekly"}) Hammer(button, 1);
  See("0/0");
  const auto rows = FindObject("WeeklyMissions").GetComponentsInChildren<MissionCollectionItem>();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->GetComponentInChildren<Slider>()->GetValue(), 1);
  Hammer("Claim", 1);
  EXPECT_TRUE(Mission("all").IsRewardsClaimed());
}

// Each of the two asks whether the other is finished, which would go round without end. The circle
// is cut and logged, and each then shows its one counterpart as done.
TEST_F(MissionsTest, TwoMissionsThatCountEachOtherComeToAnEnd) {
  WriteContent("templates/missions/daily", R"(
    MainMenuMissionsHolder: {gameMissionsType: Daily}
    CompleteAllMissionsOfTypeMission: {missionIdentifier: one}
    CompleteAllMissionsOfTypeMission#2: {missionIdentifier: two})");
  OpenMenu();
  Tap("MissionsButton");
  See("1/1");
  EXPECT_GT(CountLogged("count each other"), 0);
}

}  // namespace
}  // namespace Prototypes::Missions
