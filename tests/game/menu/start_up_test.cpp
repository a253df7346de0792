/*
 * Follows the menu from launch through its offers, bonus and gift, then checks stage unlocks and
 * tab changes. Each test seeds a save through `OpenMenu`, and many then hammer a button to show
 * that one answer, payment or opening results from many taps. Stage and tab tests call the
 * managers directly and read back their state.
 */
#include "game/framework/diagnostics/config.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "tests/game/menu/menu_test.h"

namespace Prototypes::MainMenu {
namespace {

using testing::ElementsAre;

class StartUpTest : public MenuTest {
 protected:
  static MainMenuManager& Menu() { return *MainMenuManager::Instance(); }
};

TEST_F(StartUpTest, OfflineThereIsNeitherBonusNorGift) {
  Config::SIMULATE_NETWORK_ERROR = true;
  // Both the bonus and the gift are due in this save. `OpenMenu` adds its defaults with `insert`,
  // which leaves existing keys alone, so the values given here win.
  OpenMenu({{"last_login_bonus_date", "2001-01-01T00:00:00"}, {"pre_registration_reward_given", "0"}});
  RunFor(1);
  Shot("offline.png");
  Tap("Okay");
  RunFor(1);
  EXPECT_EQ(CountLogged("Wait 24 hours"), 0);
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 0);
  Tap("ShopTabButton");
}

TEST_F(StartUpTest, AnOfferToGoOnIsAnsweredOnce) {
  OpenMenu({{"stage_progress_save", R"({"GoalIndex":0,"TimeLeftToSurvive":60})"},
            {"last_login_bonus_date", "2001-01-01T00:00:00"}});
  // Four taps must count as one answer: the saved stage is dropped and the daily reward follows a
  // single time.
  Hammer("Give up", 4);
  RunFor(1);
  EXPECT_FALSE(SaveManager::HasKey("stage_progress_save"));
  EXPECT_EQ(CountLogged("Give daily login reward!"), 1);
}

TEST_F(StartUpTest, ADamagedBonusRecordStartsTheCycleAndPaysOnce) {
  // A date that can't be read counts as a bonus that is due, and an index of -3 as the start of
  // the cycle. One payment of 200 coins then moves the index to 1, whatever the number of taps.
  OpenMenu({{"last_login_bonus_date", "yesterday"}, {"daily_reward_index", "-3"}});
  Hammer("ClaimBonus", 6);
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 200);
  EXPECT_EQ(SaveManager::GetInt("daily_reward_index"), 1);
  Hammer("Collect", 1);
}

TEST_F(StartUpTest, TheGiftIsOwnedBeforeItsChestOpensAndOpensOnce) {
  OpenMenu({{"pre_registration_reward_given", "0"}});
  const auto& inventory = *Equipment::EquipmentManager::Instance();
  // Nothing has been tapped yet, so leaving the game at this point would not cost the player the
  // gift. The chest only shows what is already owned.
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 500);
  EXPECT_EQ(inventory.GetEquipmentCollectionUniqueData().size(), 1u);
  EXPECT_EQ(CountLogged("request: Monetization PreRegistrationGiftGiven PreRegistrationRewardGiven"), 1);

  Hammer("Open", 30);
  RunFor(1);
  Hammer("Collect", 2);
  Hammer("Equip", 2);
  EXPECT_EQ(inventory.GetEquippedEquipmentUniqueData().size(), 1u);
  // The balance is still 500, so neither the 30 taps on the chest nor the collecting paid the
  // coins again.
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 500);
}

TEST_F(StartUpTest, AnItemGivenAfterAStageIsOwnedBeforeItsPopupCloses) {
  OpenMenu();
  auto& inventory = *Equipment::EquipmentManager::Instance();
  int completions = 0;
  // The item enters the collection at once, but the callback waits until the popup is collected.
  Menu().GiveAfterStageRewards({inventory.CreateNewEquipmentData("weaponorbit", {}, 1)},
                               {this, [&] { ++completions; }});
  EXPECT_EQ(inventory.GetEquipmentCollectionUniqueData().size(), 1u);
  EXPECT_EQ(completions, 0);
  Hammer("Collect", 2);
  EXPECT_EQ(completions, 1);
}

TEST_F(StartUpTest, UnlocksAreQueuedOnceAndDamagedEntriesSkipped) {
  OpenMenu();
  // "soon" can't be read and is removed at the next write. 99 stays in the save but is skipped
  // when the stages are read. Completing Meadows unlocks Desert, which is already queued as 2, so
  // only Underworld is added, as 3.
  SaveManager::SetString(MainMenuStageUnlockSaver::SAVE_KEY, "soon|2|99");
  StageSaver::StageCompleted(StageType::Meadows);
  StageSaver::StageCompleted(StageType::Desert);
  EXPECT_THAT(MainMenuStageUnlockSaver::GetDetectedStages(), ElementsAre(StageType::Desert, StageType::Underworld));
  EXPECT_EQ(SaveManager::GetString(MainMenuStageUnlockSaver::SAVE_KEY), "2|99|3");
}

TEST_F(StartUpTest, TheNextLockedStageFollowsTheLastUnlockedOneAndTheLastStageLeadsBackToTheSecond) {
  OpenMenu();
  EXPECT_EQ(StageSaver::GetLastUnlockedStageType(), StageType::Meadows);
  EXPECT_EQ(StageSaver::GetNextLockedStageType(), StageType::Desert);
  StageSaver::StageCompleted(StageType::Meadows);
  EXPECT_EQ(StageSaver::GetNextLockedStageType(), StageType::Underworld);
  // Frost is completed without the stages before it, and the last unlocked stage still moves on to
  // Outskirts. Nothing comes after that one, so the next locked stage is Meadows again.
  StageSaver::StageCompleted(StageType::Frost);
  EXPECT_EQ(StageSaver::GetLastUnlockedStageType(), StageType::Outskirts);
  EXPECT_EQ(StageSaver::GetNextLockedStageType(), StageType::Meadows);
}

TEST_F(StartUpTest, TabsSlideInFromTheirSideAndATapDuringASlideLandsItFirst) {
  OpenMenu();
  std::vector<ScreenType> opened;
  Menu().AddOnNewScreenOpenedListener({this, [&](ScreenType _type) { opened.push_back(_type); }});
  // A tab at rest has its centre at x = 540. The shop starts 1080 to the left of that, while the
  // lobby and the kingdom come in from the right.
  const auto placeOf = [&](const char* _tab) { return FindObject(_tab).GetTransform().GetPosition().x; };

  // The lobby is already open, so this call must report nothing: the first entry in `opened` is
  // the shop.
  Menu().OpenScreen(ScreenType::Lobby);
  Menu().OpenScreen(ScreenType::Shop);
  EXPECT_FLOAT_EQ(placeOf("ShopTab"), -540);
  RunFor(0.15);
  EXPECT_FLOAT_EQ(placeOf("ShopTab"), 540);
  EXPECT_FALSE(IsShown("Play"));

  // Two quick taps: the second comes while the first tab still slides in.
  const Vec2 lobby = FindTapPoint("LobbyTabButton").value();
  const Vec2 kingdom = FindTapPoint("KingdomTabButton").value();
  Tap(lobby);
  EXPECT_GT(placeOf("LobbyTab"), 540);
  Tap(kingdom);
  // A screen is reported when it lands and not when it sets off. The second tap puts the lobby in
  // place at once, while the kingdom is reported after its own slide.
  EXPECT_THAT(opened, ElementsAre(ScreenType::Shop, ScreenType::Lobby));
  EXPECT_FLOAT_EQ(placeOf("LobbyTab"), 540);
  EXPECT_GT(placeOf("KingdomTab"), 540);
  RunFor(0.15);
  EXPECT_THAT(opened, ElementsAre(ScreenType::Shop, ScreenType::Lobby, ScreenType::Kingdom));
  EXPECT_EQ(Menu().GetActiveScreen(), ScreenType::Kingdom);
  EXPECT_FLOAT_EQ(placeOf("KingdomTab"), 540);
  EXPECT_FALSE(IsShown("Play"));

  Menu().OpenScreen(ScreenType::Kingdom);
  RunFor(0.15);
  EXPECT_EQ(opened.size(), 3U);
}

}  // namespace
}  // namespace Prototypes::MainMenu
