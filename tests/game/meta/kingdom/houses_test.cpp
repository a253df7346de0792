#include "engine/ui/controls/scroll_view.h"
#include "game/menu/main_menu_manager.h"
#include "tests/game/meta/kingdom/kingdom_test.h"

namespace Prototypes::Kingdom {
namespace {

using enum HouseName;
using enum HouseState;
using HousesTest = KingdomTest;

TEST_F(HousesTest, NewVillagersAreSavedAtOnceAndShownInTurnOnlyOnce) {
  OpenMenu({{LAST_STAGE, "2"}});
  std::vector<HouseName> shown;
  KingdomHouse::OnHouseStateChanged.Add(
      this, [&](KingdomHouse& _house, HouseState) { shown.push_back(_house.GetHouseName()); });
  EXPECT_EQ(Controller().GetVillagerUnlockAvailableData().size(), 3u);

  Tap("KingdomTabButton");
  RunFor(0.3);
  EXPECT_EQ(KingdomSaver::GetHouseState(Laboratory), VillagerUnlocked);
  EXPECT_EQ(House(Laboratory).GetState(), Destroyed);
  EXPECT_FALSE(Find<ScrollView>("KingdomView").IsEnabled());

  Tap("LobbyTabButton");
  RunFor(0.15);
  Tap("KingdomTabButton");
  ASSERT_TRUE(Controller().IsShowingNewVillagers());
  RunFor(1.5);
  EXPECT_THAT(shown, testing::ElementsAre(Church, Sensei, Laboratory));
  EXPECT_EQ(CountLogged("request: MainMenu Kingdom VillagerUnlocked"), 3);
  EXPECT_TRUE(Find<ScrollView>("KingdomView").IsEnabled());
  EXPECT_EQ(KingdomSaver::GetHouseState(FoodMarket), Destroyed);
}

TEST_F(HousesTest, TheShowEndsQuietlyWithItsScene) {
  OpenMenu({{LAST_STAGE, "7"}});
  Tap("KingdomTabButton");
  MainMenu::MainMenuManager::Instance()->StartGameplay();
  Logged("Scene loaded: Gameplay");
  Resize(720, 960);
  RunFor(3);
  EXPECT_EQ(KingdomSaver::GetHouseState(AuthorsDen), VillagerUnlocked);
}

TEST_F(HousesTest, HammeringThePriceRestoresAndPaysOnce) {
  OpenMenu({{LAST_STAGE, "1"}, {StateOf(Church), "2"}, {COINS, "1000"}});
  Tap("KingdomTabButton");
  Tap("SenseiHouse");
  Hammer("Pay", 3);
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(House(Sensei).GetState(), Restored);
  EXPECT_EQ(CountLogged("request: MainMenu Kingdom HouseRestored Sensei"), 1);
}

TEST_F(HousesTest, APopupThatIsClosingNeitherSellsNorBlamesTheVillager) {
  OpenMenu();
  Tap("KingdomTabButton");
  Tap("ChurchHouse");
  RunFor(0.5);
  const Vec2 pay = FindTapPoint("Pay").value();
  Tap("Close");
  Tap(pay);
  House(Church).OnPointerClick({});
  RunFor(0.4);
  EXPECT_FALSE(IsShown("Save the villager first!"));
  EXPECT_EQ(KingdomSaver::GetHouseState(Church), VillagerUnlocked);
}

TEST_F(HousesTest, AHouseWithAnUnknownStateIsNeitherRestoredNorOpened) {
  OpenMenu({{StateOf(Church), "7"}});
  Tap("KingdomTabButton");
  Logged("House state not recognised 7");
  Tap("ChurchHouse");
  See("Save the villager first!");
  EXPECT_TRUE(Controller().GetRestoreAvailableHousesData().empty());
}

TEST_F(HousesTest, TheBadgeLeadsFromTheNewVillagerToWhatCanBePaid) {
  OpenMenu({{LAST_STAGE, "1"}, {StateOf(Church), "2"}, {"kingdom_shop_products_save_church", "0"}});
  EXPECT_TRUE(HasBadge("KingdomTabButton"));
  Tap("KingdomTabButton");
  EXPECT_FALSE(HasBadge("KingdomTabButton"));

  Wallet::AddCurrency(CurrencyType::Coins, 299);
  EXPECT_TRUE(HasBadge("ChurchHouse"));
  EXPECT_FALSE(HasBadge("SenseiHouse"));
  Wallet::AddCurrency(CurrencyType::Coins, 1);
  EXPECT_TRUE(HasBadge("SenseiHouse"));
  EXPECT_TRUE(HasBadge("KingdomTabButton"));

  Tap("SenseiHouse");
  Tap("Pay");
  EXPECT_FALSE(HasBadge("SenseiHouse"));
  EXPECT_FALSE(HasBadge("KingdomTabButton"));
}

}  // namespace
}  // namespace Prototypes::Kingdom
