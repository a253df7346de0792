/*
 * Checks the rules of the inventory by calling it directly and comparing the saved records, the
 * wallet and the events it raises. The fixture listens before a test does anything and writes four
 * kinds of event into one list, so their order relative to each other can be checked too. The
 * remaining tests cover level prices, the adding up of stats, and the items that ship with the
 * game.
 */
#include "game/menu/shop/catalogue/chest_data.h"
#include "tests/game/menu/progress_test.h"

namespace Prototypes::Equipment {
namespace {

using testing::ElementsAre;
using DataType = EquipmentManager::DataType;

class InventoryTest : public ProgressTest {
 protected:
  InventoryTest() {
    Record(Inventory().OnEquipmentAddedToCollection, "added");
    Record(Inventory().OnEquipmentEquipped, "on");
    Record(Inventory().OnEquipmentUnequipped, "off");
    Record(Inventory().OnEquipmentLevelChanged, "level");
  }

  // The name is captured by value because the handler is called long after this function has
  // returned.
  void Record(Event<const UniqueEquipmentData&>& _event, std::string _name) {
    _event.Add(this, [this, _name](const UniqueEquipmentData& _item) {
      events.push_back(fmt::format("{} {}", _name, _item.EquipmentId));
    });
  }

  // Sets both balances outright instead of adding to them, so a test can fund itself again without
  // counting what is left.
  static void Fund(int _coins, int _blueprints) {
    Wallet::SaveCurrencyAmount(CurrencyType::Coins, _coins);
    Wallet::SaveCurrencyAmount(CurrencyType::Blueprint_Gloves, _blueprints);
  }

  static std::pair<int, int> Funds() {
    return {Wallet::GetBalance(CurrencyType::Coins), Wallet::GetBalance(CurrencyType::Blueprint_Gloves)};
  }

  std::vector<std::string> events;
};

TEST_F(InventoryTest, AnItemFromAChestIsWornLevelledAndResetAcrossARestart) {
  // Common has chance 0 and Rare chance 1, so the outcome is certain: both items are of rarity 2.
  const auto chest = LoadData<Shop::ChestData>(R"(
    type: ChestData
    itemsToDropAmount: 2
    equipmentDropChances:
      - equipmentConstantData: data/equipment/items/gloves_wool
        rarityDropChances: {chances: [{rarity: Common, chance: 0}, {rarity: Rare, chance: 1}]})");
  ASSERT_EQ(chest->GiveRewards().size(), 2u);
  EXPECT_EQ(Collection(), "gloveswool:1:2:1|gloveswool:2:2:1");

  const EquipmentPtr item = chest->GetLastRewardsEquipmentData()[0];
  Fund(1100, 6);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Inventory().TryLevelUpEquipment(item, {}));
  // Four level-ups from level 1 cost 100 + 200 + 300 + 400 = 1000 coins and 5 blueprints.
  EXPECT_EQ(Funds(), std::pair(100, 1));
  // The levelled item is now the last record, so code must not count on an item keeping its place.
  EXPECT_EQ(Collection(), "gloveswool:2:2:1|gloveswool:1:2:5");
  Inventory().EquipEquipment(item->UniqueEquipmentData);

  // Writing and then reading back stands for the restart. What follows comes from the saved text,
  // while the old item object lives on in this test.
  SaveManager::WritePendingChanges();
  SaveManager::ReloadFromDisk();
  EXPECT_EQ(Worn(), "gloveswool:1:2:5");
  EXPECT_EQ(Collection(), "gloveswool:2:2:1");

  events.clear();
  std::vector<std::string> wornAtEachRefund;
  // Reads the save from within each notification. Both refunds, coins and blueprints, must find
  // level 1 already stored, so that no listener sees the money returned while the level is still
  // 5.
  Wallet::OnCurrencyChanged.Add(this, [&] { wornAtEachRefund.push_back(Worn()); });
  EXPECT_EQ(Inventory().ResetEquipmentLevel(Inventory().GetEquipmentData(DataType::Equipped)[0])->GetLevel(), 1);
  EXPECT_EQ(Funds(), std::pair(1100, 6));
  EXPECT_THAT(wornAtEachRefund, ElementsAre("gloveswool:1:2:1", "gloveswool:1:2:1"));
  EXPECT_THAT(events, ElementsAre());

  // This object still says level 5.
  Inventory().ResetEquipmentLevel(item);
  // The refund follows the level that the inventory holds, which is 1 by now, and not the level in
  // the object passed in. Otherwise an old object could be refunded twice.
  EXPECT_EQ(Funds(), std::pair(1100, 6));
}

TEST_F(InventoryTest, ASlotHoldsOneItem) {
  const EquipmentPtr blade = Own("weaponblade"), boots = Own("bootsrain");
  const EquipmentPtr gift = Inventory().CreateNewEquipmentData("weaponstar", Rarity::Epic, 1);
  // Wearing the blade a second time changes nothing and raises no event. The gift was never in the
  // collection, yet it can be worn at once, and it sends the blade back there.
  for (const auto& item : {blade, boots, blade, gift}) Inventory().EquipEquipment(item->UniqueEquipmentData);
  EXPECT_EQ(Worn(), "bootsrain:2:0:1|weaponstar:3:3:1");
  EXPECT_EQ(Collection(), "weaponblade:1:0:1");

  // The blade is already in the collection, so this adds no record and raises no second "added 1".
  Inventory().AddEquipmentToCollection(blade->UniqueEquipmentData);
  Inventory().RemoveEquipment(boots);
  EXPECT_FALSE(Inventory().ContainsEquipment(boots->UniqueEquipmentData));
  EXPECT_THAT(events, ElementsAre("added 1", "added 2", "on 1", "on 2", "off 1", "on 3", "off 2"));

  Inventory().RemoveEquipment(boots);
  EXPECT_EQ(CountLogged("Equipment manager: equipment not removed! bootsrain"), 1);
}

TEST_F(InventoryTest, ARefusedLevelUpOrResetMovesNothing) {
  // The first is refused for its level. The second costs 2000 coins and 10 blueprints at level 20,
  // so the coins would do but the 9 blueprints would not, and the coins must stay untouched.
  const EquipmentPtr atCap = Own("gloveswool", Rarity::Common, 10), dear = Own("gloveswool", Rarity::Epic, 20);
  const EquipmentPtr notOwned = Inventory().CreateNewEquipmentData("gloveswool", Rarity::Common, 3);
  const std::string before = Collection();
  Fund(5000, 9);

  int refusals = 0;
  for (const auto& item : {atCap, dear, notOwned}) {
    EXPECT_FALSE(Inventory().TryLevelUpEquipment(item, {this, [&](bool _isDone, auto&) { refusals += !_isDone; }}));
  }
  Inventory().ResetEquipmentLevel(notOwned);
  EXPECT_EQ(refusals, 3);
  EXPECT_EQ(Funds(), std::pair(5000, 9));
  EXPECT_EQ(Collection(), before);
  // Once for the level-up and once for the reset of the item that is not owned.
  EXPECT_EQ(CountLogged("player don't contains this equipment gloveswool 3"), 2);

  EXPECT_FALSE(Inventory().CreateNewEquipmentData("WeaponBlade", Rarity::Common, 1));
  // Ids 1 to 3 are taken above, so getting 4 shows that the refused identifier did not use one up.
  EXPECT_EQ(Own("weaponblade")->GetId(), 4);
}

TEST_F(InventoryTest, UnreadableRecordsAreSkippedAndStayInTheSave) {
  // The first record lacks a field and the second has an unknown identifier, so both are skipped.
  // The third gives its rarity by name, which is accepted. The fourth is kept, with Common and
  // level 0 in place of the values that can't be read.
  SaveManager::SetString(COLLECTION_KEY, "weaponblade:1:0|gone:2:0:1|bootsrain:3:Epic:2|armorleaf:4:9:x");
  const EquipmentList items = Inventory().GetEquipmentData(DataType::All);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetRarity(), Rarity::Epic);
  EXPECT_EQ(items[1]->UniqueEquipmentData, (UniqueEquipmentData{"armorleaf", 4, Rarity::Common, 0}));
  for (const char* error : {"found elements 3", "not found, identifier gone", "rarity 9", "level x"}) {
    EXPECT_EQ(CountLogged(error), 1) << error;
  }

  Inventory().EquipEquipment(items[0]->UniqueEquipmentData);
  Inventory().EquipEquipment({"gone", 2, Rarity::Common, 1});
  // Moving the boots rewrites only their own record, with Epic now as 3. The others keep their
  // text exactly, even the one that was read with substitutes.
  EXPECT_EQ(Collection(), "weaponblade:1:0|gone:2:0:1|armorleaf:4:9:x");
  EXPECT_EQ(Worn(), "bootsrain:3:3:2");
}

TEST(LevelUpPrices, StepUpAndAreRefundedInFull) {
  // The price is for leaving a level, and the refund is the sum of the prices of all lower levels.
  // From 9 to 10 the refund grows by 900 coins and 3 blueprints, which is the price at level 9. At
  // level 1 both entries are still there, with amount 0.
  const struct {
    int level, coins, blueprints, coinsBack, blueprintsBack;
  } cases[] = {{1, 100, 1, 0, 0},       {2, 200, 1, 100, 1},     {5, 500, 2, 1000, 5},    {9, 900, 3, 3600, 15},
               {10, 1000, 4, 4500, 18}, {14, 1000, 4, 8500, 34}, {15, 1500, 5, 9500, 38}, {21, 2000, 10, 19000, 73}};
  const auto prices = [](int _coins, int _blueprints) {
    return std::vector<PriceData>{{PriceType::Currency, CurrencyType::Coins, _coins, ""},
                                  {PriceType::Currency, CurrencyType::Blueprint_Boots, _blueprints, ""}};
  };
  // Made without any content, so the table checks the values that the type has by default.
  const EquipmentLevelUpPricesData rule;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.level);
    EXPECT_EQ(rule.GetLevelUpPrice(each.level, EquipmentSlotType::Boots), prices(each.coins, each.blueprints));
    EXPECT_EQ(rule.GetAllLevelUpPrices(each.level, EquipmentSlotType::Boots),
              prices(each.coinsBack, each.blueprintsBack));
  }
}

TEST_F(InventoryTest, StatsAddUpByTypeAndFollowRarityAndLevel) {
  EquipmentData item{LoadData<ConstantEquipmentData>(R"(
    type: ConstantEquipmentData
    stats:
      - {statsType: Cooldown, operation: Remove, valueType: Percent, requiredItemRarity: Epic}
      - {statsType: Cooldown, baseStats: {increaseSettings: [{Rarity: Rare, BaseStatsValue: 4}]}}
      - statsType: Damage
        baseStats: {increaseSettings: [{Rarity: Common, BaseStatsValue: 1}, {Rarity: Rare, BaseStatsValue: 10}]}
        isLevelUpAllowed: true
        statsIncreasePerLevelData: {statsIncrease: [{Rarity: Rare, StatsValue: 3}]}
      - {statsType: Damage, baseStats: {increaseSettings: [{Rarity: Rare, BaseStatsValue: 5}]}}
      - {statsType: Armor, requiredItemRarity: Epic, baseStats: {increaseSettings: [{Rarity: Rare, BaseStatsValue: 9}]}})"),
                     {"", 1, Rarity::Rare, 4}};
  // Damage is 10 for Rare, plus 3 for each of the three levels above the first, plus 5 from the
  // other entry: 24. Armor needs Epic and is missing. Cooldown gets its 4 from the second entry,
  // which states neither Percent nor Remove; only the first entry does, although it needs Epic.
  EXPECT_THAT(item.GetAllStats(),
              ElementsAre(StatsValueData{StatsType::Damage, 24, StatsValueType::Amount, Operation::Add},
                          StatsValueData{StatsType::Cooldown, 4, StatsValueType::Percent, Operation::Remove}));
  // Below level 1 nothing is subtracted: 10 + 5 = 15, and not 12.
  item.UniqueEquipmentData.Level = 0;
  EXPECT_EQ(item.GetStatsValueOfType(StatsType::Damage), 15);
}

TEST_F(InventoryTest, EveryShippedItemHasItsStatsAtEveryRarity) {
  // Taken before the definitions are loaded, so a complaint during loading counts as well.
  const size_t loggedBefore = GetLogged().size();
  for (const auto& definition : Content::LoadData<EquipmentConstantDataHolder>("data/equipment/all")->GetAllData()) {
    const std::string& identifier = definition->GetUniqueIdentifier();
    // Letters only, so an identifier can't contain the ":" and "|" that separate the saved
    // records.
    EXPECT_THAT(identifier, testing::MatchesRegex("[a-z]+"));
    for (std::optional rarity = Rarity::Common; rarity; rarity = RaritySettingsData::TryGetNextRarity(*rarity)) {
      const EquipmentPtr item = Inventory().CreateNewEquipmentData(identifier, *rarity, 2);
      // Looking up the identifier must lead back to this very definition, which would fail for one
      // of two items that share an identifier.
      EXPECT_EQ(item->ConstantEquipmentData, definition);
      EXPECT_FALSE(item->GetAllStats().empty()) << identifier;
    }
  }
  EXPECT_EQ(GetLogged().size(), loggedBefore);
}

}  // namespace
}  // namespace Prototypes::Equipment
