/*
 * Checks the shop's rules without its screen: who may buy, what a purchase writes to the save,
 * what chests and packs contain and when item timers end. Most state lives in `SaveManager`
 * strings with entries split by "|" and fields by "~", and the tests plant damaged entries there
 * to see how they are handled. Daily limits need a trusted date, so the test of the day's end
 * launches the whole game.
 */
#include "game/menu/shop/catalogue/chest_data.h"
#include "game/menu/shop/catalogue/shop_items_timers.h"
#include "game/menu/shop/catalogue/shop_manager.h"
#include "tests/game/menu/progress_test.h"
#include "tests/support/game_test.h"

namespace Prototypes::Shop {
namespace {

using CatalogueTest = ProgressTest;

// Returns the result right after the call, so it suits purchases that are settled before
// `TryPurchase` returns. The callback writes to a local variable and must not run later.
bool Buy(const std::shared_ptr<ItemData>& _item) {
  bool isPaid = false;
  ShopManager::Instance()->TryPurchase(_item, {Owner::Process(), [&](bool _result) { isPaid = _result; }});
  return isPaid;
}

TEST_F(CatalogueTest, CountsOnlyPaidPurchasesOfLimitedItems) {
  const auto twice = LoadData<ItemData>(R"(
    {type: ChestData, identifier: twice, limitPurchasesPerDay: true, purchasesPerDayAmount: 2,
     priceData: {PriceType: Currency, Currency: Coins, PriceAmount: 10}})");
  const auto once =
      LoadData<ItemData>("{type: ChestData, identifier: once, limitPurchasesPerDay: true, purchasesPerDayAmount: 1}");
  const auto unlimited = LoadData<ItemData>("{type: ChestData, identifier: unlimited}");
  ShopManager& shop = *ShopManager::Instance();
  int announced = 0;
  ShopManager::OnPurchased.Add(this, [&] { ++announced; });

  // An entry without a count must do no harm: it stays in place while new purchases are added
  // behind it.
  SaveManager::SetString("TodayPurchasedProducts", "damaged");
  EXPECT_FALSE(Buy(twice));
  EXPECT_EQ(shop.GetUnsuccessfulPurchaseMessage(*twice), "Not enough Coins");

  Wallet::AddCurrency(CurrencyType::Coins, 35);
  // Only `twice` has a price, so two purchases at 10 take 35 coins down to 15. Buying it first and
  // last shows that its count rises in place, ahead of `once`. The refused attempt above was
  // neither counted nor announced.
  for (const auto& item : {twice, once, unlimited, twice}) EXPECT_TRUE(shop.CanPurchase(*item) && Buy(item));
  EXPECT_EQ(SaveManager::GetString("TodayPurchasedProducts"), "damaged|twice~2|once~1");
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Coins), 15);
  EXPECT_EQ(announced, 4);
  EXPECT_FALSE(shop.CanPurchase(*twice));
  EXPECT_EQ(shop.GetUnsuccessfulPurchaseMessage(*twice), "Already purchased");

  // A count that can't be read blocks the purchase instead of passing for zero.
  SaveManager::SetString("TodayPurchasedProducts", "once~x");
  EXPECT_FALSE(shop.CanPurchase(*once));

  // This record is separate from the daily one. `once` was already bought through `Buy`, yet two
  // direct calls give 2 and not 3.
  shop.RecordPurchase(*once);
  shop.RecordPurchase(*once);
  EXPECT_EQ(SaveManager::GetString("shop_purchases_save_once"), R"({"Identifier":"once","PurchasesAmount":2})");
}

TEST_F(GameTest, ShopLimitsEndWithTheCalendarDay) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return LoginManager::TryGetTrustedDate().has_value(); }));
  const auto gift = Content::LoadData<ItemData>("data/shop/items/daily_gift");
  EXPECT_TRUE(Buy(gift));
  EXPECT_FALSE(ShopManager::Instance()->CanPurchase(*gift));

  // The last purchase moves to 23:59 of the day before. The limit must end at midnight and not 24
  // hours later, and asking `CanPurchase` is enough to drop the old list.
  SaveManager::SetDateTime("TodayProductPurchasesDate", LoginManager::TryGetTrustedDate()->Date().AddMinutes(-1));
  EXPECT_TRUE(ShopManager::Instance()->CanPurchase(*gift));
  EXPECT_FALSE(SaveManager::HasKey("TodayPurchasedProducts"));
}

TEST_F(CatalogueTest, APackOfUnknownBlueprintsGivesARealKind) {
  const RewardList given = Content::LoadData<ItemData>("data/shop/items/blueprints")->GiveRewards();
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0]->Text, "5");
  EXPECT_EQ(Wallet::GetBalance(CurrencyType::Blueprint_Unknown), 0);
  EXPECT_NE(given[0]->Icon, Wallet::GetCurrencyIcon(CurrencyType::Blueprint_Unknown));
}

// Both tables weigh 1, so each should yield about 200 of the 400 items. The star armour splits 3
// to 1 into 150 and 50, the boots into 100 and 100. `boots_wing` is listed twice but must count
// once: counted twice, the split would be about 67 to 133, outside the 25 allowed.
TEST_F(CatalogueTest, AManyItemTableWeighsOneInAChest) {
  const auto chest = LoadData<ChestData>(R"(
    type: ChestData
    itemsToDropAmount: 400
    equipmentDropChances:
      - dropChance: 1
        equipmentConstantData: data/equipment/items/armor_star
        rarityDropChances: {chances: [{rarity: Epic, chance: 3}, {rarity: Legendary, chance: 1}]}
    multipleEquipmentDropChances:
      - dataHolder: {constantEquipmentData: [data/equipment/items/boots_rain, data/equipment/items/boots_wing]}
        customSelectedData: [data/equipment/items/boots_wing]
        rarityDropChances: {chances: [{rarity: Common, chance: 1}]})");
  chest->GiveRewards();
  std::map<std::string, int> counts;
  for (const auto& item : chest->GetLastRewardsEquipmentData()) {
    ++counts[fmt::format("{}{}", item->UniqueEquipmentData.ConstantDataIndentifier, int(item->GetRarity()))];
  }
  // This comes before the loop because `counts[kind]` would insert a missing kind and change the
  // size.
  EXPECT_EQ(counts.size(), 4u);
  const std::pair<const char*, int> expected[] = {
      {"armorstar3", 150}, {"armorstar4", 50}, {"bootsrain0", 100}, {"bootswing0", 100}};
  for (const auto& [kind, count] : expected) EXPECT_NEAR(counts[kind], count, 25) << kind;
}

TEST_F(CatalogueTest, BrokenTablesGiveNothingAndARunsDropIsNotYetOwned) {
  // The tables are empty, without rarity chances, and with an item known by no more than the
  // identifier "gone".
  for (const char* table :
       {"[]", "[{equipmentConstantData: data/equipment/items/armor_star}]",
        "[{equipmentConstantData: {uniqueIdentifier: gone}, rarityDropChances: {chances: [{}]}}]"}) {
    const auto chest =
        LoadData<ChestData>(fmt::format("{{type: ChestData, itemsToDropAmount: 1, equipmentDropChances: {}}}", table));
    EXPECT_TRUE(chest->GiveRewards().empty()) << table;
  }
  // A table without items draws nothing, while a filled one returns an item but leaves it to the
  // caller to add it to the collection.
  EXPECT_FALSE(MultipleEquipmentsDropChanceHolder().GetRandomEquipment());
  EXPECT_TRUE(Content::LoadData<MultipleEquipmentsDropChanceHolder>("data/drops/equipment_late")->GetRandomEquipment());
  EXPECT_EQ(Collection(), "");
}

TEST_F(CatalogueTest, ItemTimersAreCleanedAtLoadAndEndOnce) {
  // Only the first entry survives loading: the second repeats its identifier, "lone" has no time
  // and "soon" is not a date.
  SaveManager::SetString("shop_items_timers", "old~2025-06-02T12:00:02|old~2030-01-01|lone|bad~soon");
  ShopItemsTimersController timers;
  timers.Init();
  EXPECT_EQ(SaveManager::GetString("shop_items_timers"), "old~2025-06-02T12:00:02");

  std::vector<std::string> ended;
  timers.AddOnTimerCompletedListener({this, [&](const std::string& _identifier) { ended.push_back(_identifier); }});
  // The second call replaces the first, so "new" must still be running after 3 s. Each timer is
  // then reported once, in the order they end, and leaves the save.
  timers.SetTimer("new", 1);
  timers.SetTimer("new", 4);
  RunFor(3);
  EXPECT_TRUE(timers.IsTimerFinished("old"));
  EXPECT_FALSE(timers.IsTimerFinished("new"));
  RunFor(2);
  EXPECT_THAT(ended, testing::ElementsAre("old", "new"));
  EXPECT_EQ(SaveManager::GetString("shop_items_timers"), "");
}

}  // namespace
}  // namespace Prototypes::Shop
