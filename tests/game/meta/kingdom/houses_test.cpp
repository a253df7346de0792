/*
 * Drives the kingdom tab by taps and compares what the player sees with what is saved. A test
 * opens the menu on a prepared save, taps its way to a house and then reads house states, coins,
 * badges or logged analytics requests. The saved state and the state a house displays are
 * separate, and they differ while a show of new villagers runs. Much depends on timing, so the
 * RunFor lengths choose the moment within an animation at which a check is made.
 */
#include "engine/ui/controls/scroll_view.h"
#include "game/menu/main_menu_manager.h"
#include "tests/game/meta/kingdom/kingdom_test.h"

namespace Prototypes::Kingdom {
namespace {

using enum HouseName;
using enum HouseState;
using HousesTest = KingdomTest;

// LAST_STAGE counts from 0, so "2" leaves three villagers waiting. Their unlocks are saved when
// the tab opens, ahead of the show, so leaving for the lobby halfway loses none of them. Coming
// back lets the show go on, and the exact list of three events proves that no house was shown
// twice.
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
  // Scrolling is off while the show runs and has to be back on when it ends.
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

// Gameplay starts in the middle of the show. The resize and the 3 seconds after it give leftover
// callbacks of the show their chance to run once the menu is gone, while the unlocks must have
// been saved already.
TEST_F(HousesTest, TheShowEndsQuietlyWithItsScene) {
  OpenMenu({{LAST_STAGE, "7"}});
  Tap("KingdomTabButton");
  MainMenu::MainMenuManager::Instance()->StartGameplay();
  Logged("Scene loaded: Gameplay");
  Resize(720, 960);
  RunFor(3);
  EXPECT_EQ(KingdomSaver::GetHouseState(AuthorsDen), VillagerUnlocked);
}

// The house that was in view between the bars stays there whatever shape the window takes, and its decorations leave
// its name readable.
TEST_F(HousesTest, TheHouseInViewStaysInViewWhenTheWindowChangesShape) {
  const char* houses[] = {"Church",     "Sensei",    "Laboratory", "FoodMarket",
                          "Blacksmith", "Fisherman", "Sanctuary",  "AuthorsDen"};
  Save save{{LAST_STAGE, "7"}};
  // The saved number 2 stands for Restored.
  for (int house = 0; house < 8; ++house) save[StateOf(static_cast<HouseName>(house))] = "2";
  OpenMenu(save);
  Resize(540, 1260);
  Tap("KingdomTabButton");
  RunFor(1);
  const auto box = [&](std::string_view _house, std::string_view _part) {
    for (Object* each : FindObject(_house).GetSubtree(Search::IncludeInactive)) {
      if (each->GetName() == _part) return UiOf(*each).GetWorldRect();
    }
    throw std::runtime_error(fmt::format("{} has no {}", _house, _part));
  };
  // How far the name plate is from the middle of the band between the bars; none when it is not wholly in it.
  const auto distanceFromMiddle = [&](std::string_view _house) -> std::optional<float> {
    const Rect plate = box(_house, "NamePlate");
    const float low = UiOf(FindObject("BottomBar")).GetWorldRect().Max().y;
    const float high = UiOf(FindObject("TopBars")).GetWorldRect().min.y;
    // World y grows upwards, so the band runs from the top edge of the bottom bar to the lower
    // edge of the top bars. In a band from 200 to 1000, a plate centred at 700 gives 100, and a
    // plate that reaches up to 1010 gives none.
    if (plate.min.y < low || plate.Max().y > high || plate.min.x < 0) return std::nullopt;
    return std::abs(plate.Center().y - (low + high) / 2);
  };

  for (const float place : {0.0f, 0.45f}) {
    Find<ScrollView>("KingdomView").SetVerticalPosition(place);
    RunFor(0.5);
    std::string watched;
    for (const char* house : houses) {
      const std::string name = fmt::format("{}House", house);
      const std::optional<float> distance = distanceFromMiddle(name);
      // The plate nearest to the middle wins, and a tie keeps the earlier house. The watched house
      // had a distance when it was chosen and no time passes in this loop, so two real numbers are
      // compared.
      if (distance && (watched.empty() || *distance < distanceFromMiddle(watched))) watched = name;
    }
    ASSERT_FALSE(watched.empty());
    // The shapes come back to ones used before, so a small shift at each change would add up and
    // push the plate out of the band.
    for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {540, 1260}, {720, 960}, {540, 960}}) {
      SCOPED_TRACE(fmt::format("{} at {} x {}", watched, width, height));
      Resize(width, height);
      RunFor(0.5);
      EXPECT_TRUE(distanceFromMiddle(watched));
      EXPECT_FALSE(box("ChurchHouse", "Near").Overlaps(box("ChurchHouse", "NamePlate")));
    }
  }
}

// Restoring costs 300, so 1000 coins become 700. A second payment would leave 400 and log a second
// request.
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
  // The point is taken while the popup is still open, so that the later tap lands where the price
  // was although the popup is already closing.
  const Vec2 pay = FindTapPoint("Pay").value();
  Tap("Close");
  Tap(pay);
  House(Church).OnPointerClick({});
  RunFor(0.4);
  EXPECT_FALSE(IsShown("Save the villager first!"));
  EXPECT_EQ(KingdomSaver::GetHouseState(Church), VillagerUnlocked);
}

// The state 7 matches no HouseState. Such a house is reported in the log, answers a tap as if its
// villager were not saved, and stays out of the list of houses that can be restored.
TEST_F(HousesTest, AHouseWithAnUnknownStateIsNeitherRestoredNorOpened) {
  OpenMenu({{StateOf(Church), "7"}});
  Tap("KingdomTabButton");
  Logged("House state not recognised 7");
  Tap("ChurchHouse");
  See("Save the villager first!");
  EXPECT_TRUE(Controller().GetRestoreAvailableHousesData().empty());
}

// The tab badge has two causes here. At first it announces the new villager and goes away with the
// visit; later it returns because something can be paid for.
TEST_F(HousesTest, TheBadgeLeadsFromTheNewVillagerToWhatCanBePaid) {
  OpenMenu({{LAST_STAGE, "1"}, {StateOf(Church), "2"}, {"kingdom_shop_products_save_church", "0"}});
  EXPECT_TRUE(HasBadge("KingdomTabButton"));
  Tap("KingdomTabButton");
  EXPECT_FALSE(HasBadge("KingdomTabButton"));

  // With 299 coins the next Church product can be paid but the 300 for Sensei cannot. One more
  // coin reaches that price exactly, and paying it empties the wallet, which takes the badges away
  // again.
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
