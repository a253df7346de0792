/*
 * Checks the shop tab as the player sees it: cards must agree with the shop's data, and an ad must
 * pay out as promised. The first test walks through the cards and compares their labels and icons
 * with the items behind them. The second scripts how each ad ends and follows the number of shows
 * and the premium balance.
 */
#include "engine/ui/label.h"
#include "game/menu/shop/catalogue/shop_manager.h"
#include "game/menu/shop/shop_button.h"
#include "tests/game/menu/menu_test.h"
#include "tests/support/scripted_ad_network.h"

namespace Prototypes::MainMenu::Shop {
namespace {

using ShopScreenTest = MenuTest;

TEST_F(ShopScreenTest, EveryItemHasACardThatTellsItsRealPriceAndContents) {
  OpenMenu();
  std::vector<std::shared_ptr<ItemData>> items;
  for (const Ref<ShopButton>& card : FindObject("ShopTab").GetComponentsInChildren<ShopButton>()) {
    const auto textOf = [&](const char* _path) {
      return card->GetTransform().FindChild(_path)->GetComponent<Label>()->GetText();
    };
    // The vector keeps the item alive, and `item` refers to the item itself, so it stays valid
    // when the vector grows.
    const ItemData& item = *items.emplace_back(card->GetItemData());
    const PriceData& price = item.GetPriceData();
    // `at` throws for a price type missing here, so a new type can't pass unnoticed.
    const std::map<PriceType, std::string> texts{
        {PriceType::Free, "Free"}, {PriceType::Ads, "Watch"}, {PriceType::Currency, std::to_string(price.PriceAmount)}};
    EXPECT_EQ(textOf("Price/Amount"), texts.at(price.PriceType)) << card->GetName();
    if (price.PriceType == PriceType::Currency) {
      EXPECT_EQ(card->GetTransform().FindChild("Price/Icon")->GetComponent<Image>()->GetSprite(),
                Wallet::GetCurrencyIcon(price.Currency));
    }
    if (const auto* pack = dynamic_cast<const Prototypes::Shop::CurrencyRewardItemData*>(&item)) {
      EXPECT_THAT(textOf("Contents"), testing::StartsWith(fmt::format("{} ", pack->GetCurrencyAmount())));
    }
  }
  // Compares pointers in order: each product has exactly one card, in the shop's own sequence.
  EXPECT_EQ(items, Prototypes::Shop::ShopManager::Instance()->GetProducts());
}

TEST_F(ShopScreenTest, AnAdPaysOnlyWhenWatchedAndOnlyUpToTheDailyLimit) {
  ScriptedAdNetwork* network = nullptr;
  OpenMenu({}, [&] { network = &ScriptedAdNetwork::Register(); });
  Tap("ShopTabButton");
  RunFor(3);

  // A skipped ad counts as a show but neither pays nor uses up the daily limit, since three paid
  // ones still follow.
  network->show = ScriptedAdNetwork::Show::IsSkipped;
  Tap("AdCrystals");
  RunFor(3);
  EXPECT_EQ(network->shows, 1);
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Premium), 0);

  network->show = ScriptedAdNetwork::Show::Completes;
  for (int i = 0; i < 3; ++i) {
    // Three quick taps must start one ad. The skipped show and three paid ones make 4, and three
    // payments of 15 make 45.
    Hammer("AdCrystals", 3);
    Hammer("Collect", 1);
    RunFor(2);
  }
  Tap("AdCrystals");
  See("Already purchased");
  EXPECT_EQ(network->shows, 4);
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Premium), 45);
}

}  // namespace
}  // namespace Prototypes::MainMenu::Shop
