/*
 * Plays the equipment tab through the menu, by taps on named buttons and labels, and then checks
 * the ids in the cells, the text of the save and the counts of logged messages. OpenTab has to
 * come first in the tests of the tab, because it writes the save from which the menu is opened.
 * Items travel as records of identifier, id, rarity and level, joined by "|", so one string can
 * both set up a collection and state the expected result. The scan for mergeable groups is tested
 * at the end without any menu.
 */
#include "engine/ui/screen_queries.h"
#include "game/combat/player/player.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/collection/collection_spawners.h"
#include "game/menu/equipment/info/equipment_info_popup.h"
#include "game/menu/equipment/merge/equipment_merge_screen.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/meta/notifications/notification_sign_spawner.h"
#include "game/run/flow/gameplay_manager.h"
#include "tests/game/menu/menu_test.h"
#include "tests/game/menu/progress_test.h"

namespace Prototypes::Equipment {
namespace {

using Currency::CurrencyManager;
using testing::ElementsAre;

EquipmentManager& Inventory() { return *EquipmentManager::Instance(); }

// Keeps the order of the list, so that a test can check the order as well as the contents.
std::vector<int> IdsOf(const EquipmentList& _items) {
  std::vector<int> ids;
  for (const EquipmentPtr& item : _items) ids.push_back(item->GetId());
  return ids;
}

// Gives 200 items with ids from 1, 40 of each kind, all at level 1. Five kinds and three rarities
// share no factor, so each kind occurs in rarities 0, 1 and 2. Id 7, for example, gives 7 % 5 = 2
// and 7 % 3 = 1, which is "gloveswool:7:1:1". Tests that append items of their own start at id 201
// to keep ids unique.
std::string MakeLargeCollection() {
  std::vector<std::string> records;
  for (int id = 1; id <= 200; ++id) {
    const char* kinds[] = {"weaponblade", "armorstar", "gloveswool", "bootswing", "weaponnotes"};
    records.push_back(fmt::format("{}:{}:{}:1", kinds[id % 5], id, id % 3));
  }
  return fmt::format("{}", fmt::join(records, "|"));
}

class EquipmentTabTest : public MenuTest {
 protected:
  // The id counter is saved as 1000, far above the ids used in the tests, so an item made during a
  // test is easy to tell apart: the first one gets 1001. The half second lets the tab come up
  // before a test reads or taps it.
  void OpenTab(const std::string& _collection, const std::string& _worn = "") {
    OpenMenu({{"equipments_unique_ids_save_key", "1000"},
              {"player_equipment_collection_save", _collection},
              {"player_used_equipment_save", _worn}});
    Tap("EquipmentTabButton");
    RunFor(0.5);
  }

  // Cells without data are part of the grid and are passed over, so an empty result means that no
  // items are shown, not that there are no cells.
  std::vector<int> ShownIds(std::string_view _shelf) {
    std::vector<int> ids;
    for (const auto& cell : FindObject(_shelf).GetComponentsInChildren<EquipmentButton>()) {
      if (cell->GetData()) ids.push_back(cell->GetData()->GetId());
    }
    return ids;
  }

  static std::string Collection() { return SaveManager::GetString("player_equipment_collection_save"); }
  static std::string Worn() { return SaveManager::GetString("player_used_equipment_save"); }
};

TEST_F(EquipmentTabTest, TheGridSortsFiltersAndMarksNewItemsOnce) {
  OpenTab("weaponblade:1:0:9|bootsrain:2:0:1|weaponstar:3:0:1|weaponblade:4:0:9|armorleaf:5:3:1|weaponblade:6:0:10");
  // Rarity 3 leads. Among the three common blades the one at level 10 comes before the two at
  // level 9, and those two follow their ids.
  EXPECT_THAT(ShownIds("Shelf"), ElementsAre(5, 2, 3, 6, 1, 4));
  EXPECT_EQ(MainMenu::MainMenuManager::Instance()->GetFirstEquipmentScreenCollectionButton()->GetData()->GetId(), 5);
  // One item is chosen for each slot. Of the four common weapons it is the blade at level 10, id
  // 6, which is why that id is gone from the weapon list further down.
  Tap("Wear best");
  EXPECT_EQ(Worn(), "weaponblade:6:0:10|armorleaf:5:3:1|bootsrain:2:0:1");

  Inventory().AddEquipmentToCollection({"weaponrune", 7, Rarity::Rare, 1});
  EXPECT_EQ(SaveManager::GetString("new_detected_equipment_save_key"), "7");
  Tap("WeaponFilter");
  EXPECT_THAT(ShownIds("Shelf"), ElementsAre(7, 3, 1, 4));
  EXPECT_TRUE(IsShown("NEW"));
  Tap("BootsFilter");
  // The only boots, id 2, are being worn, so this filter leaves nothing but empty cells.
  EXPECT_THAT(ShownIds("Shelf"), ElementsAre());
  // Neither of these taps has an item behind it: the filtered shelf is empty and no gloves are
  // worn.
  Tap("item_cell(Clone)");
  Tap("GlovesSlot");
  Tap("AllFilter");
  // The mark was already seen under the weapon filter, so it must not come back when the same item
  // is listed again.
  EXPECT_FALSE(IsShown("NEW"));
}

TEST_F(EquipmentTabTest, AFilterShowsItsItemsHoweverFarTheGridWasScrolled) {
  // Every generated item is at level 1, so the label Lv.17 can only belong to the gloves added
  // here.
  OpenTab(MakeLargeCollection() + "|glovesember:201:4:17");
  for (int i = 0; i < 12; ++i) Drag({540, 260}, {540, 740}, 0.1);
  // Shows that the drags really moved the gloves out of view. Without this the check after the
  // filter would prove nothing.
  EXPECT_FALSE(IsShown("Lv.17"));
  Tap("GlovesFilter");
  See("Lv.17", 0.1);
}

TEST_F(EquipmentTabTest, AHiddenItemLeavesAnEmptyCellAtTheEnd) {
  OpenTab("bootsrain:1:0:3|bootsrain:2:0:2");
  const auto cell = Content::LoadTemplate("templates/menu/equipment/item_cell")->GetComponent<EquipmentButton>();
  // Two items in a grid of three cells, so one cell is empty from the start and a second one
  // becomes empty when an item is hidden.
  EquipmentCollectionSpawner grid({Inventory().GetRaritySettings(), cell, Object::CreateUi("Grid").GetTransform(), 3,
                                   Inventory().GetEquipmentTypeIconsSettings()});
  grid.SetEquipmentCollectionToButtons({EquipmentSlotType::Boots}, {EquipmentManager::DataType::All});
  // A pointer of its own, because the front cell holds another item once this one has been hidden.
  const EquipmentPtr first = grid.GetSpawnedButtons().front()->GetData();
  grid.HideEquipmentInCollection(*first);
  EXPECT_THAT(ShownIds("Grid"), ElementsAre(2));
  EXPECT_EQ(grid.GetSpawnedButtons().front()->GetData()->GetId(), 2);
  // The list of buttons and the order in the hierarchy must agree: the last button is also the
  // last of the three siblings, at index 2.
  EXPECT_EQ(grid.GetSpawnedButtons().back()->GetTransform().GetSiblingIndex(), 2);

  // The item is no longer in the grid, so the second call only logs. The count of one also shows
  // that the first call did not complain.
  grid.HideEquipmentInCollection(*first);
  EXPECT_EQ(CountLogged("can't hide equipment in collection, equipment not found bootsrain"), 1);
}

TEST_F(EquipmentTabTest, TheNextRunHasTheHealthThatTheTabShows) {
  OpenTab("armorknight:1:2:6|bootsrain:2:0:1");
  const auto shownHealth = [&] { return FindObject("HealthStat").GetComponentInChildren<Label>()->GetText(); };
  const std::string bare = shownHealth();
  Tap("Wear best");
  const std::string dressed = shownHealth();
  // Makes sure that the equipment adds health at all. Otherwise the comparison with the run would
  // also hold if the run ignored what is worn.
  EXPECT_GT(std::stoi(dressed), std::stoi(bare));

  Tap("LobbyTabButton");
  Tap("PlayButton");
  Logged("Scene loaded: Gameplay");
  RunFor(1);
  EXPECT_EQ(std::to_string(Duvodoved::Gameplay::GameplayManager::Instance()->GetPlayer()->GetMaxHealth()), dressed);
}

TEST_F(EquipmentTabTest, RepeatedTapsResetAndMergeOnce) {
  // The three levels differ so that each item can be tapped by its label. After the reset the
  // first item reads Lv.1, which is how the merge step finds it.
  OpenTab("bootsrain:1:0:5|bootsrain:2:0:2|bootsrain:3:0:3");
  Tap("Lv.5");
  Tap("ResetButton");
  // Leaving in the middle of the reveal must not leave the confirm button wired twice.
  RunFor(0.35);
  Tap(FindTapPoint("CloseReset").value());
  RunFor(1);
  Tap("ResetButton");
  Hammer("ConfirmReset", 3);
  // The four level-ups from 1 to 5 cost 1000 coins together. A second confirmation getting through
  // would show up here as a larger balance.
  EXPECT_EQ(CurrencyManager::GetBalance(CurrencyType::Coins), 1000);
  EXPECT_EQ(CountLogged("request: MainMenu Equipment EquipmentReset"), 1);
  Hammer("Collect", 1);
  Hammer("Equip", 2);
  EXPECT_EQ(Worn(), "bootsrain:1:0:1");

  int merges = 0;
  EquipmentMergeScreen::EquipmentMerged.Add(this, [&] { ++merges; });
  Hammer("Merge", 2);
  for (const char* item : {"Lv.1", "Lv.2", "Lv.3"}) Hammer(item, 2);
  Hammer("MergeResult", 3);
  EXPECT_EQ(merges, 1);
  // Three common items became one of rarity 1, with the next id after 1000 and with level 3, the
  // highest among levels 1, 2 and 3. The worn item was one of the three, so the worn list is empty
  // as well.
  EXPECT_EQ(Collection(), "bootsrain:1001:1:3");
  EXPECT_EQ(Worn(), "");

  Hammer("Collect", 1);
  Hammer("CloseMerge", 2);
  // The worn boots were used up by the merge, so nothing may be left hanging on the figure's feet.
  EXPECT_EQ(FindObject("Feet").GetTransform().GetChildCount(), 0);
  Tap("LobbyTabButton");
}

TEST_F(EquipmentTabTest, TheMergerRefusesRepeatsAndStrangersAndClosesGaps) {
  OpenTab("bootsrain:1:0:1|bootsrain:2:0:1|bootsrain:3:0:1|bootsrain:4:1:1|bootswing:5:0:1|armorleaf:6:2:1");
  Tap("Merge");
  // The three that can be merged with each other lead, and the rest follow by falling rarity: 2, 1
  // and 0.
  EXPECT_THAT(ShownIds("MergeShelf"), ElementsAre(1, 2, 3, 6, 4, 5));

  const EquipmentList items = Inventory().GetEquipmentData(EquipmentManager::DataType::All);
  auto& merger = Find<EquipmentMerger>("Circle");
  // Starting sets what the merger accepts but does not put the item in, so the same item still has
  // to be added on the next line.
  merger.TryStartMergingProcess(*items[0]);
  EXPECT_TRUE(merger.AddEquipmentToMerge(items[0]));
  // Index 0 is already in, index 3 is the same kind in another rarity, and index 4 is another kind
  // in the same rarity.
  for (const int refused : {0, 3, 4}) EXPECT_FALSE(merger.AddEquipmentToMerge(items[refused]));
  for (const int taken : {1, 2}) EXPECT_TRUE(merger.AddEquipmentToMerge(items[taken]));

  const auto slots = FindObject("MergeSlots").GetComponentsInChildren<EquipmentMergeSlot>();
  EXPECT_NEAR(UiOf(*slots[1]).GetAnchoredPosition().x, 233.8f, 0.1f);
  // The item from the third slot moves up into the freed second one, so the next free slot is the
  // third again.
  merger.RemoveEquipmentFromMergingProcess(items[1]);
  EXPECT_EQ(slots[1]->GetEquipmentData(), items[2]);
  EXPECT_EQ(merger.GetNextNotUsedMergeSlot(), slots[2]);

  // Fills the last slot again, so that stopping has a complete merge to clear.
  merger.AddEquipmentToMerge(items[1]);
  merger.StopMergingProcess();
  EXPECT_EQ(merger.GetSlotsFilledPercent(), 0);
  EXPECT_FALSE(Find<Button>("MergeResult").IsInteractable());
}

TEST_F(EquipmentTabTest, AMergeThatWouldTakeNoItemsIsNeverOffered) {
  // Written before the menu opens, so that the tab works with it. Going from Common to Great is
  // stated to need 0 items, a number that any group would reach.
  WriteContent("data/equipment/rarities",
               "{type: RaritySettingsData, rarityMaxLevel: [{Rarity: Common, MaxLevel: 10}], "
               "rarityIncreaseEquipmentsAmount: [{DesiredRarity: Great, RequiredEquipmentsAmount: 0}]}");
  OpenTab("bootsrain:1:0:1|bootsrain:2:0:1|bootsrain:3:0:1");
  EXPECT_THAT(EquipmentMerger::GetMergeReadyEquipment(Inventory().GetEquipmentData(EquipmentManager::DataType::All)),
              testing::IsEmpty());
  Tap("Merge");
  Hammer("Lv.1", 3);
  EXPECT_EQ(FindObject("MergeSlots").GetComponentsInChildren<EquipmentMergeSlot>().size(), 0u);
  EXPECT_FALSE(Find<Button>("MergeResult").IsInteractable());
  EXPECT_GT(CountLogged("Equipment merger: merge amount is below 1 for bootsrain Common"), 0);
  EXPECT_EQ(Collection(), "bootsrain:1:0:1|bootsrain:2:0:1|bootsrain:3:0:1");
  Hammer("CloseMerge", 1);
}

TEST_F(EquipmentTabTest, BadgesFollowWhatCanBeDone) {
  OpenTab("gloveswool:1:0:1|gloveswool:2:0:1", "armorleaf:3:0:10|bootsrain:4:0:1");
  CurrencyManager::AddCurrency(CurrencyType::Blueprint_Gloves, 1);
  CurrencyManager::AddCurrency(CurrencyType::Coins, 100);
  // The gloves could be paid for, as level 1 costs 100 coins and one blueprint, but they are not
  // worn. The worn armor is at its cap and the worn boots lack a blueprint.
  EXPECT_FALSE(HasBadge("EquipmentTabButton"));

  CurrencyManager::AddCurrency(CurrencyType::Blueprint_Boots, 1);
  EXPECT_TRUE(HasBadge("EquipmentTabButton"));
  const EquipmentList worn = Inventory().GetEquipmentData(EquipmentManager::DataType::Equipped);
  // Uses up the 100 coins and the boots blueprint, so nothing worn can be paid for any more.
  Inventory().TryLevelUpEquipment(worn[1], {});
  EXPECT_FALSE(HasBadge("EquipmentTabButton"));

  // At its cap it could not be levelled; after the refund it can.
  Inventory().ResetEquipmentLevel(worn[0]);
  EXPECT_TRUE(HasBadge("EquipmentTabButton"));

  EXPECT_FALSE(HasBadge("MergeButton"));
  // Two equal gloves are one short of a merge, and this is the third.
  Inventory().AddEquipmentToCollection({"gloveswool", 5, Rarity::Common, 1});
  EXPECT_TRUE(HasBadge("MergeButton"));
}

TEST_F(EquipmentTabTest, TheGiftsCardOffersOnlyToEquip) {
  OpenTab("");
  Shot("empty_tab.png");
  int confirmed = 0;
  EquipmentInfoPopup::PopupSettings card;
  card.EquipmentData = Inventory().CreateNewEquipmentData("armorleaf", Rarity::Great, 2);
  card.PopupType = EquipmentInfoPopup::PopupType::ForceEquipItem;
  card.OnConfirmClicked = {this, [&] {
                             ++confirmed;
                             MainMenu::MainMenuManager::UIManager().HideForceEquipEquipmentPopup();
                           }};
  MainMenu::MainMenuManager::UIManager().ShowForceEquipEquipmentPopup(card);
  RunFor(1);
  Shot("gift_card.png");
  // A tap beside the card must leave it open, since Equip is pressed on it below.
  Tap(Vec2(20, 20));
  // Level 2 costs 200 coins and the balance is 0, so this is the text a level-up price would show.
  EXPECT_FALSE(IsShown("0 / 200"));
  Hammer("Equip", 2);
  // The callback hides the card on the first press, so the second one must not confirm again.
  EXPECT_EQ(confirmed, 1);
}

TEST_F(EquipmentTabTest, EveryScreenCanBeUsedInEveryWindowShape) {
  OpenTab(MakeLargeCollection(), "weaponnotes:201:3:12|armorstar:202:4:21|glovesknight:203:1:4|bootswing:204:2:8");
  CurrencyManager::AddCurrency(CurrencyType::Coins, 123456);
  CurrencyManager::AddCurrency(CurrencyType::Blueprint_Weapon, 140);
  for (const auto& [shape, width, height] : {std::tuple("tall", 412, 960), {"usual", 540, 960}, {"wide", 720, 960}}) {
    Resize(width, height);
    // Each picture is taken before the tap beside it, so it shows the screen that the tap then
    // leaves. The last step closes the merge screen, which puts every shape back on the tab where
    // the next one begins.
    const std::pair<const char*, const char*> steps[] = {{"WeaponSlot", "tab"},   {"ResetButton", "item"},
                                                         {"CloseReset", "reset"}, {"CloseItem", nullptr},
                                                         {"Merge", nullptr},      {"CloseMerge", "merge"}};
    for (const auto& [next, picture] : steps) {
      RunFor(1);
      if (picture) Shot(fmt::format("{}_{}.png", shape, picture));
      Tap(next);
    }
  }
}

// Between the bars there is room for the room, its buttons, two rows of items and the blueprints, with nothing cut, and
// a tall window fills the rest with more rows rather than leave bare shelf.
TEST_F(EquipmentTabTest, AtEveryShapeTheShelfShowsItsBlueprintsAboveTheTabBar) {
  OpenTab("weaponblade:1:0:1");
  // Hidden objects are searched too, and a missing one throws, because the comparisons below could
  // pass by chance on an empty rectangle.
  const auto box = [&](std::string_view _name) {
    for (Object* each : FindObject("Wardrobe").GetSubtree(Search::IncludeInactive)) {
      if (each->GetName() == _name) return UiOf(*each).GetWorldRect();
    }
    throw std::runtime_error(fmt::format("The tab has no {}", _name));
  };
  for (const auto& [width, height] : {std::pair(540, 1260), {540, 960}, {720, 960}, {412, 960}}) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    Resize(width, height);
    RunFor(0.2);
    const engine::Rect bar = UiOf(FindObject("BottomBar")).GetWorldRect();
    const engine::Rect shelf = box("Shelf");
    const engine::Rect list = box("List");
    const engine::Rect blueprints = box("Blueprints");
    EXPECT_GE(shelf.min.y, bar.Max().y);
    EXPECT_GE(box("Actions").min.y, shelf.Max().y);
    EXPECT_GE(blueprints.min.y, list.min.y);
    EXPECT_LE(blueprints.Max().y, list.Max().y);
    EXPECT_GE(box("Items").min.y, blueprints.Max().y);
    EXPECT_TRUE(IsShown("Blueprints"));
    const float rowPitch = 184 + 16;
    // A row takes 200 with its gap. If that much were free below the blueprints, another row would
    // have fitted.
    EXPECT_LT(blueprints.min.y - list.min.y, rowPitch);
    const size_t cells = FindObject("Shelf").GetComponentsInChildren<EquipmentButton>().size();
    // Rows are always filled up to five cells, although the collection holds a single item.
    EXPECT_EQ(cells % 5, 0u);
    if (width == 540 && height == 960) {
      EXPECT_EQ(cells, 10u);
    }
  }
}

// Whatever is tapped, the items stay worth as many common ones, and no coins come from nowhere.
TEST_F(EquipmentTabTest, RandomTapsOnALargeCollectionLoseNothing) {
  OpenTab(MakeLargeCollection());
  CurrencyManager::AddCurrency(CurrencyType::Coins, 20000);
  for (const auto type : {CurrencyType::Blueprint_Weapon, CurrencyType::Blueprint_Armor, CurrencyType::Blueprint_Boots,
                          CurrencyType::Blueprint_Gloves}) {
    CurrencyManager::AddCurrency(type, 30);
  }
  // Counts an item as 3 to the power of its rarity. Merging three of one rarity keeps the sum, as
  // 3 * 3^r = 3^(r+1). The starting collection has 66, 67 and 67 items of rarities 0, 1 and 2,
  // which gives 66 + 201 + 603 = 870.
  const auto worth = [] {
    int commons = 0;
    for (const auto& item : Inventory().GetEquipmentData(EquipmentManager::DataType::All)) {
      commons += static_cast<int>(std::pow(3, static_cast<int>(item->GetRarity())));
    }
    return commons;
  };
  const int worthBefore = worth();
  int merges = 0;
  EquipmentMergeScreen::EquipmentMerged.Add(this, [&] { ++merges; });

  const auto tapAtRandom = [&](std::string_view _avoided) {
    // Held through all 200 rounds, so the avoided object has to stay alive whatever is tapped.
    const Transform& avoided = FindObject(_avoided).GetTransform();
    for (int i = 0; i < 200; ++i) {
      // Listed anew each round, because the previous tap may have opened or closed something.
      auto targets = ScreenQueries::GetTappables();
      std::erase_if(targets, [&](const ScreenItem& _each) { return _each.object->GetTransform().IsWithin(avoided); });
      if (!targets.empty()) {
        const auto place = ScreenQueries::FindTapPoint(*targets[Random::Range(0, int(targets.size()))].object);
        if (place) Tap(*place);
      }
      // The wait may be zero steps, so some taps arrive while the last one is still playing out.
      Step(Random::Range(0, 30));
    }
  };
  Tap("Merge");
  // Avoiding the close button keeps the first round on the merge screen. Avoiding the bottom bar
  // keeps the second from leaving the tab.
  tapAtRandom("CloseMerge");
  tapAtRandom("BottomBar");
  // Without a single merge the check of the worth would say little.
  EXPECT_GT(merges, 0);
  EXPECT_EQ(worth(), worthBefore);
  // All items start at level 1, so a reset can only give back coins that were spent during this
  // test.
  EXPECT_LE(CurrencyManager::GetBalance(CurrencyType::Coins), 20000);
  for (const char* complaint : {"not found", "can't", "wrong type", "not removed"}) {
    EXPECT_EQ(CountLogged(complaint), 0) << complaint;
  }
}

using MergeRulesTest = ProgressTest;

TEST_F(MergeRulesTest, TheScanListsWholeGroupsThatAreLargeEnough) {
  SaveManager::SetString(COLLECTION_KEY,
                         "bootsrain:1:0:1|armorleaf:2:1:1|bootsrain:3:0:9|bootsrain:4:1:1|armorleaf:5:1:1|"
                         "bootswing:6:0:1|bootsrain:7:0:1|armorleaf:8:1:1|bootsrain:9:0:1|bootswing:10:0:1|"
                         "weaponstar:11:4:1|weaponstar:12:4:1|weaponstar:13:4:1");
  const EquipmentList items = Inventory().GetEquipmentData(EquipmentManager::DataType::All);
  // Groups are formed by kind and rarity, whatever the level, and come in the order of their first
  // member. All four common bootsrain are listed, not just three. The pair of bootswing and the
  // lone bootsrain of rarity 1 are too few, and the three weaponstar of rarity 4 are left out
  // despite their number.
  EXPECT_THAT(IdsOf(EquipmentMerger::GetMergeReadyEquipment(items)), ElementsAre(1, 3, 7, 9, 2, 5, 8));
}

}  // namespace
}  // namespace Prototypes::Equipment
