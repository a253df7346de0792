/*
 * Checks what the game reports to analytics when a run is started while something useful in the
 * menu is still undone. A test writes a save, opens the menu on it, presses the start button and
 * compares the reported lines with a full list. The lines are read back from the log, so their
 * text and their order are both part of the check.
 */
#include "tests/game/menu/menu_test.h"

namespace Prototypes::MainMenu {
namespace {

class RunStartReportTest : public MenuTest {
 protected:
  // The first house is restored and its free product taken.
  void OpenMenuWithSettledKingdom(Save _save) {
    _save.insert({{"kingdom_house_state_Church", "2"}, {"kingdom_shop_products_save_church", "0"}});
    OpenMenu(std::move(_save));
  }

  // A double tap on the start button is one run, and one report.
  std::vector<std::string> StartRun() {
    Hammer("PlayButton", 2);
    const std::string prefix = "Analytics: Track event request: MainMenu UnusedPossibilities ";
    std::vector<std::string> events;
    for (const std::string& line : GetLogged()) {
      // The prefix is cut off, so a test sees just the event and its value, such as
      // "ShopContainsFreeItem daily_gift".
      if (line.starts_with(prefix)) events.push_back(line.substr(prefix.size()));
    }
    return events;
  }
};

TEST_F(RunStartReportTest, ListsWhatWasLeftInTheShopAndTheInventory) {
  OpenMenuWithSettledKingdom(
      {{"currency_save_key_Coins", "140"},
       {"currency_save_key_Blueprint_Boots", "9"},
       {"player_used_equipment_save", "bootsrain:1:0:1|armorleaf:2:0:1"},
       {"player_equipment_collection_save", "bootsrain:3:0:1|bootsrain:4:0:1|bootsrain:5:0:1|bootsrain:6:0:1"}});
  // ElementsAre wants exactly these lines in this order, so a second report from the double tap
  // would fail here. The last number is the count of the lines before it: three here, five in the
  // kingdom test.
  EXPECT_THAT(StartRun(), testing::ElementsAre("ShopContainsFreeItem daily_gift", "UsedEquipmentLevelUpAvailable  1",
                                               "EquipmentMergeAvailable  1", "UnusedPossibilitiesAmount  3"));
}

TEST_F(RunStartReportTest, ListsWhatWasLeftInTheKingdom) {
  OpenMenuWithSettledKingdom({{"last_completed_stage_save_key", "4"},
                              {"currency_save_key_Coins", "300"},
                              {"kingdom_house_state_Sensei", "1"},
                              {"kingdom_house_state_Laboratory", "1"},
                              {"kingdom_house_state_FoodMarket", "2"},
                              {"food_market_coins_save_key", "2025-01-01T00:00:00"}});
  // The Church shop is listed with the 300 coins of this save, but not with the 140 of the test
  // above.
  EXPECT_THAT(StartRun(), testing::ElementsAre("ShopContainsFreeItem daily_gift", "KingdomShopPurchaseAvailable Church",
                                               "FullGenerator FoodMarket", "KingdomVillagerUnlockAvailable Bram Anvil",
                                               "KingdomHouseRestoreAvailable Sensei", "UnusedPossibilitiesAmount  5"));
}

TEST_F(RunStartReportTest, SaysSoWhenNothingIsLeft) {
  OpenMenuWithSettledKingdom({});
  EXPECT_TRUE(HasBadge("ShopTabButton"));
  // The last tap goes back to the lobby tab before StartRun presses the start button.
  for (const char* target : {"ShopTabButton", "DailyGift", "Collect", "LobbyTabButton"}) Hammer(target, 1);
  EXPECT_FALSE(HasBadge("ShopTabButton"));
  EXPECT_THAT(StartRun(), testing::ElementsAre(testing::StartsWith("UsedAllPossibilities")));
}

}  // namespace
}  // namespace Prototypes::MainMenu
