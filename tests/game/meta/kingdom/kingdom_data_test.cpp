/*
 * Checks the kingdom's shop rules and its shipped data without opening the menu. One test loads a
 * small shop from inline text and moves the wallet, the last completed stage and the purchase
 * record one at a time, to see which of them holds a product back. The other goes through the real
 * houses and shops and pins the saved form of a house state.
 */
#include <set>

#include "game/framework/data/data_holder.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"
#include "game/meta/kingdom/data/kingdom_saver.h"
#include "tests/game/menu/progress_test.h"

namespace Prototypes::Kingdom {
namespace {

using KingdomDataTest = ProgressTest;

// The three products differ in what they ask for: the first a price of 50, the second a stage, the
// third nothing but its predecessor. Purchases therefore have to be made in this order.
TEST_F(KingdomDataTest, AProductNeedsItsPredecessorItsStageAndItsPrice) {
  const auto shop = LoadData<KingdomEvolutionsShopData>(R"(
    type: KingdomEvolutionsShopData
    uniqueIdentifier: test
    productsDataWithUnlockRequirements:
      - {productData: data/kingdom/boosts/keen_eye, priceData: {PriceType: Currency, PriceAmount: 50}}
      - {productData: data/kingdom/boosts/keen_eye, requiredStage: Meadows}
      - {productData: data/kingdom/boosts/warm_heart})");
  EXPECT_FALSE(shop->CanPurchaseNextProduct());
  Wallet::AddCurrency(CurrencyType::Coins, 50);
  EXPECT_TRUE(shop->CanPurchaseNextProduct());

  shop->ProductPurchased(0);
  EXPECT_FALSE(shop->CanPurchaseNextProduct());
  // Having 0 as the last completed stage is enough to meet a requiredStage of Meadows.
  SaveManager::SetInt(StageSaver::LAST_COMPLETED_STAGE_SAVE_KEY, 0);
  EXPECT_TRUE(shop->CanPurchaseNextProduct());

  shop->ProductPurchased(1);
  shop->ProductPurchased(2);
  EXPECT_EQ(SaveManager::GetString("kingdom_shop_products_save_test"), "0|1|2");
  EXPECT_FALSE(shop->ContainsNotPurchasedProducts());
  EXPECT_FALSE(shop->CanPurchaseNextProduct());

  // A part that is not a number drops out alone, and the entries after it still count.
  SaveManager::SetString(shop->GetProdcutsSaveKey(), "0|x|2");
  EXPECT_FALSE(shop->IsProductPurchased(1));
  EXPECT_TRUE(shop->IsProductPurchased(2));
}

TEST_F(KingdomDataTest, EachStageHasAHouseAndSomethingToBuy) {
  const auto holder = Content::LoadData<DataHolder>("data/kingdom/houses");
  std::set<StageType> houseStages, productStages;
  for (const auto& house : holder->GetDataOfType<KingdomHouseData>()) {
    houseStages.insert(house->GetRequiredStageToComplete());
    EXPECT_EQ(KingdomSaver::GetHouseState(house->GetHouseName()), HouseState::Destroyed);
  }
  for (const auto& shop : holder->GetDataOfType<KingdomShopData>()) {
    for (const auto& product : shop->GetProducts()) productStages.insert(product->GetUnlockStageType());
  }
  // The sets swallow repeats, so two houses on one stage would not make up for a stage that has
  // none.
  EXPECT_EQ(std::ssize(houseStages), STAGE_COUNT);
  EXPECT_EQ(std::ssize(productStages), STAGE_COUNT);

  KingdomSaver::SetHouseState(HouseName::FoodMarket, HouseState::Restored);
  // The key carries the name of the house and the value is the number of the state. Renaming a
  // house or renumbering HouseState would make existing saves unreadable.
  EXPECT_EQ(SaveManager::GetString("kingdom_house_state_FoodMarket"), "2");
}

}  // namespace
}  // namespace Prototypes::Kingdom
