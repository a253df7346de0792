/*
 * Buys products in the Church's shop and follows a purchase from the price button to the save, the
 * wallet, the badges, the missions and the next run. OpenChurch brings each test to an open shop,
 * and the saved list of bought indices decides which product is next. Popups lie on top of the
 * shop, so several tests also check that the background still closes them one after the other.
 */
#include "game/combat/player/player.h"
#include "game/meta/missions/kinds/menu_missions.h"
#include "game/meta/missions/main_menu_missions_manager.h"
#include "tests/game/meta/kingdom/kingdom_test.h"

namespace Prototypes::Kingdom {
namespace {

class KingdomShopTest : public KingdomTest {
 protected:
  static constexpr const char* BOUGHT = "kingdom_shop_products_save_church";

  void OpenChurch(Save _save = {}) {
    // An insert leaves an existing entry alone, so a test may pass its own state for the Church.
    _save.insert({StateOf(HouseName::Church), "2"});
    OpenMenu(_save);
    Tap("KingdomTabButton");
    Tap("ChurchHouse");
    RunFor(0.5);
  }
};

TEST_F(KingdomShopTest, HammeringThePriceBuysOnceAndLeavesEveryPopupClosable) {
  OpenChurch({{BOUGHT, "0"}, {COINS, "400"}});
  TapProduct(1);
  Hammer("Pay", 1);
  // Calls the button directly, so a purchase is tried even where a tap would no longer reach it.
  // The price is 150: 400 coins become 250, and a second purchase would leave 100.
  Find<ButtonBase>("Pay").InvokeOnClick();
  EXPECT_EQ(SaveManager::GetString(BOUGHT), "0|1");
  EXPECT_EQ(Coins(), 250);
  EXPECT_EQ(CountLogged("request: MainMenu Kingdom ChurchPurchases Product_1"), 1);

  TapBackground();
  EXPECT_FALSE(IsShown("BLESSED!"));
  for (int i = 0; i < 4; ++i) {
    const bool hasBadge = !!Products()[i]->GetComponentInChildren<Notifications::NotificationSign>();
    // With 0 and 1 bought, 2 is next in line and alone may carry a badge.
    EXPECT_EQ(hasBadge, i == 2) << i;
  }
  TapBackground();
  EXPECT_TRUE(Products().empty());
  Tap("LobbyTabButton");
}

// Product 3 follows the bought ones and 9000 coins are plenty, so the stage is the one thing that
// holds it back.
TEST_F(KingdomShopTest, ALockedStageIsNamedEvenWhenTheProductIsNextInLine) {
  OpenChurch({{BOUGHT, "0|1|2"}, {COINS, "9000"}});
  TapProduct(3);
  See("Unlock the 2 stage!");
  EXPECT_FALSE(IsShown("PURCHASE"));
  Hammer("Close", 2);
  TapBackground();
  EXPECT_TRUE(Products().empty()) << "The shop did not get its background back";
}

TEST_F(KingdomShopTest, ReopeningWhileItHidesKeepsOneChainScrolledToItsEnd) {
  OpenChurch({{BOUGHT, "0|1|2|3|4|5|6|7|8|9|10|11|12|13"}});
  const size_t count = Products().size();
  Tap("LeaveShop");
  // The shop is opened again while it is still hiding, when the 14 items of the first opening are
  // still there. They must be cleared before new ones are spawned, or the count would double.
  House(HouseName::Church).OpenHouse();
  Logged("Spawned items not removed! Items amount: 14");
  RunFor(1);
  ASSERT_EQ(Products().size(), count);
  // The last product can be tapped only if the chain has scrolled to its end.
  TapAt(*Products().back());
  See("Heart of Gold");
  EXPECT_EQ(CountLogged("InfoPopup already opened"), 0);
}

TEST_F(KingdomShopTest, PaidPurchasesCompleteTheMissionAndAllReachTheNextRun) {
  OpenChurch({{COINS, "350"}});
  Missions::MainMenuMissionBase& mission =
      *Missions::MainMenuMissionsManager::Instance()->GetComponentInChildren<Missions::BuyItemsAtKingdom>();
  for (int i = 0; i < 3; ++i) {
    TapProduct(i);
    Tap("Pay");
    TapBackground();
    // The progress trails the purchases by one: after the first it is still 0, and the third
    // brings it to 2, because the first product does not count as a paid one.
    EXPECT_EQ(mission.LoadProgress(), i);
  }
  mission.ClaimRewards();
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Premium), 30);

  for (const char* target : {"LeaveShop", "LobbyTabButton", "PlayButton"}) Hammer(target, 1);
  Logged("Scene loaded: Gameplay");
  RunFor(0.5);
  EXPECT_EQ(Find<Duvodoved::Gameplay::Player>("Player").GetMaxHealth(), 120);
}

}  // namespace
}  // namespace Prototypes::Kingdom
