/*
 * Plays the menu by tapping named objects through the driver, with ClearLobby and SpendEarnings as
 * the two ways in. Decisions come from the live managers and the save, and the taps then carry
 * them out. A rest follows each tap, so the next read sees what the tap changed. The private
 * visits run in a fixed order, and each must close what it opened, because the next one begins by
 * tapping a tab button. Loops end on a step limit or on a check that something has changed.
 */
#include "tests/playtest/shopper.h"

#include "engine/core/viewport.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/screen_queries.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/data/data_holder.h"
#include "game/framework/prices/purchaser.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/equipment/merge/merge_collection.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/data/kingdom_saver.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"
#include "game/meta/kingdom/shops/kingdom_shop_button.h"
#include "platform/text/enum_names.h"
#include "tests/playtest/driver.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Prototypes;
using namespace Prototypes::Equipment;
using namespace Prototypes::Kingdom;
using DataType = EquipmentManager::DataType;

constexpr double REST_SECONDS = 0.7;
// No loop of taps needs more, so one that gets here is stuck.
constexpr int MAX_STEPS = 60;
constexpr int ROYAL_CHEST_PRICE = 150;
// With this many coins to spare it tries its luck in the shop.
constexpr int SPARE_COINS = 2000;

EquipmentList GetItems(DataType _which) { return EquipmentManager::Instance()->GetEquipmentData(_which); }
int GetBalance(CurrencyType _type) { return Currency::CurrencyManager::GetBalance(_type); }

// Gives the first active object whose T passes the test. With no match the reference is empty,
// which ScrollToAndTap reports as a failure.
template <class T, class Test>
Ref<Object> FindActive(Test _test) {
  for (Object* object : World::GetActiveObjects()) {
    if (const Ref<T> component = object->GetComponent<T>(); component && _test(*component)) return object;
  }
  return {};
}

// The glove slot's object has a plural name, "GlovesSlot", so the enum name can't be used for it
// as it is for the other slots.
std::string GetSlotName(EquipmentSlotType _slot) {
  return (_slot == EquipmentSlotType::Glove ? "Gloves" : platform::EnumName(_slot)) + "Slot";
}

}  // namespace

// Wants three looks in a row that find "Play" within reach, each one rest apart. An announcement
// that opens late sets the count back to zero, so a single clear look is not enough.
void Shopper::ClearLobby() {
  for (int step = 0, calm = 0; calm < 3; ++step) {
    if (step == MAX_STEPS) driver.Fail("the lobby stays covered");
    driver.RunFor(REST_SECONDS);
    calm = driver.FindTapPoint("Play") ? calm + 1 : 0;
    if (calm == 0 && !TryTap("Collect") && !TryTap("Claim")) TapBackground();
  }
}

// Each step feeds the next: missions and the shop may add coins and items, merging changes which
// items there are, and only then is it worth choosing what to wear and level up.
void Shopper::SpendEarnings() {
  ClaimMissions();
  VisitShop();
  Tap("EquipmentTabButton");
  MergeItems();
  DressUp();
  // An item's first levels are the cheapest strength there is; the later ones cost more than the kingdom's.
  LevelUpWornItems(2 + StageSaver::GetLastCompletedStageIndex());
  // The first levelling is capped so that coins are left for the kingdom; the second, without a
  // cap, gets what the kingdom did not take. With a last completed stage index of 3 the first cap
  // is level 5.
  VisitKingdom();
  Tap("EquipmentTabButton");
  LevelUpWornItems(std::numeric_limits<int>::max());
  Tap("LobbyTabButton");
  ClearLobby();
}

void Shopper::ClaimMissions() {
  if (!TryTap("Missions")) return;
  for (const char* group : {"Daily", "Weekly", "Achievements"}) {
    Tap(group);
    // Each claim opens a reward that has to be collected before the next "Claim" can be tapped.
    // The loop ends when none is left.
    for (int step = 0; step < MAX_STEPS && TryTap("Claim"); ++step) Tap("Collect");
  }
  Tap("Back");
}

// The balance is read again before each purchase. With 6500 coins the silver chest passes its
// limit of 6000, but the blueprints are then bought only if at least 4000 remain.
void Shopper::VisitShop() {
  Tap("ShopTabButton");
  if (!driver.IsShown("Tomorrow")) BuyInShop("DailyGift");
  if (GetBalance(CurrencyType::Premium) >= ROYAL_CHEST_PRICE) BuyInShop("RoyalChest");
  if (GetBalance(CurrencyType::Coins) >= 3 * SPARE_COINS) BuyInShop("SilverChest");
  if (GetBalance(CurrencyType::Coins) >= 2 * SPARE_COINS) BuyInShop("Blueprints");
}

void Shopper::BuyInShop(std::string_view _card) {
  ScrollToAndTap(driver.FindObject(_card));
  Tap("Collect");
}

void Shopper::MergeItems() {
  const auto getReady = [] { return EquipmentMerger::GetMergeReadyEquipment(GetItems(DataType::All)); };
  if (getReady().empty()) return;
  Tap("Merge");
  // The list is built anew after each merge, since the merge used up some items and its result may
  // be ready to merge in turn.
  for (EquipmentList ready = getReady(); !ready.empty(); ready = getReady()) {
    const size_t owned = GetItems(DataType::All).size();
    // Only as many items as the first one needs are kept, so this relies on the merger listing
    // matching items next to each other.
    ready.resize(EquipmentMerger::GetRequiredEquipmentsAmountForMerge(*ready.front()));
    for (const EquipmentPtr& item : ready) ScrollToAndTap(FindCell(*item, true));
    Tap("MergeResult");
    Tap("Collect");
    // A merge turns several items into one, so the count must drop: three into one takes 10 items
    // to 8. This check also bounds the loop, which has no step limit.
    if (GetItems(DataType::All).size() >= owned) driver.Fail("the merge came to nothing");
  }
  Tap("CloseMerge");
}

void Shopper::DressUp() {
  Tap("Wear best");
  // What went into an item that is no longer worn comes back in full.
  for (const EquipmentPtr& item : GetItems(DataType::Collected)) {
    // A level 1 item has had nothing put into it, so there is nothing to get back.
    if (item->GetLevel() == 1) continue;
    ScrollToAndTap(FindCell(*item, false));
    for (const char* target : {"ResetButton", "Reset", "Collect", "CloseItem"}) Tap(target);
  }
}

// Buys one level per pass for the worn item with the lowest level, which keeps the items even: of
// levels 3, 1 and 2, the 1 goes first. The list is read again each time because a purchase changes
// both levels and funds. One call buys at most MAX_STEPS levels and then simply returns.
void Shopper::LevelUpWornItems(int _maxLevel) {
  for (int step = 0; step < MAX_STEPS; ++step) {
    EquipmentList items = GetItems(DataType::Equipped);
    std::erase_if(items, [&](const EquipmentPtr& _item) {
      return _item->GetLevel() >= _maxLevel || !EquipmentManager::Instance()->CanLevelUpEquipment(*_item);
    });
    if (items.empty()) return;
    // The pair compares levels first; the slot type only settles ties, so the choice does not
    // depend on the order of the list.
    const auto cheapest = std::ranges::min_element(
        items, {}, [](const EquipmentPtr& _item) { return std::pair(_item->GetLevel(), _item->GetSlotType()); });
    Tap(GetSlotName((*cheapest)->GetSlotType()));
    Tap("Level up");
    Tap("CloseItem");
  }
}

void Shopper::VisitKingdom() {
  Tap("KingdomTabButton");
  const auto houses =
      Duvodoved::Gameplay::PlayerManager::Instance()->GetKingdomDataHolder().GetDataOfType<KingdomHouseData>();
  for (const std::shared_ptr<KingdomHouseData>& house : houses) {
    // Null for a house that sells nothing, which is how the two kinds are told apart below.
    const auto shop = std::dynamic_pointer_cast<KingdomShopData>(house);
    const Ref<Object> picture = driver.FindObject(platform::EnumName(house->GetHouseName()) + "House");
    // A function rather than a value, because paying can change the state between the two checks.
    const auto getState = [&] { return KingdomSaver::GetHouseState(house->GetHouseName()); };

    if (getState() == HouseState::VillagerUnlocked && Purchaser::CanPurchase(house->GetHouseInfo().Price)) {
      ScrollToAndTap(picture);
      Tap("Pay");
    }
    // Skips houses that are still not restored after the payment, and shops where nothing can be
    // bought now.
    if (getState() != HouseState::Restored || (shop && !shop->CanPurchaseNextProduct())) continue;

    ScrollToAndTap(picture);
    // A house without a shop hands out goods. "Take" must be there, while "Collect" may or may not
    // follow.
    if (!shop) {
      Tap("Take");
      TryTap("Collect");
      Tap("CloseGoods");
      continue;
    }
    for (int step = 0; step < MAX_STEPS && shop->CanPurchaseNextProduct(); ++step) {
      ScrollToAndTap(FindActive<KingdomShopButton>(std::mem_fn(&KingdomShopButton::IsUnlockAllowed)));
      Tap("Pay");
      TapBackground();
    }
    Tap("LeaveShop");
  }
}

Ref<Object> Shopper::FindCell(const EquipmentData& _item, bool _onMergeScreen) const {
  return FindActive<EquipmentButton>([&](const EquipmentButton& _cell) {
    // Several buttons can show the same item. The kind of button tells the merge screen from the
    // inventory, and the scroll view rules out buttons outside a list. A cell may also have no
    // data.
    return _cell.GetData() && _cell.GetData()->GetId() == _item.GetId() &&
           (dynamic_cast<const MergeEquipmentButton*>(&_cell) != nullptr) == _onMergeScreen &&
           _cell.GetObject().GetComponentInParents<ScrollView>();
  });
}

void Shopper::Tap(std::string_view _target) {
  driver.Tap(_target);
  driver.RunFor(REST_SECONDS);
}

bool Shopper::TryTap(std::string_view _target) {
  if (!driver.FindTapPoint(_target)) return false;
  Tap(_target);
  return true;
}

// Drags the list around the object until the object can be tapped. Fail must not return here, as
// the object is dereferenced right after the null check.
void Shopper::ScrollToAndTap(Ref<Object> _object) {
  constexpr float STRIDE = 200;
  if (!_object) driver.Fail("what should be tapped is not on this screen");
  for (int step = 0; step < MAX_STEPS; ++step) {
    if (const std::optional<Vec2> point = ScreenQueries::FindTapPoint(*_object)) {
      driver.Tap(*point);
      return driver.RunFor(REST_SECONDS);
    }
    const Ref<ScrollView> list = _object->GetComponentInParents<ScrollView>();
    // Without a list, or with one that can't be gripped, the pass only waits and looks again,
    // which is enough for an object that is still moving into view.
    if (const std::optional<Vec2> grip = list ? ScreenQueries::FindTapPoint(list->GetObject()) : std::nullopt) {
      // Y grows upwards, so a target below the grip needs the content pulled up: a grip at y 500
      // is dragged to 700.
      const bool isBelow = _object->GetTransform().GetPosition().y < grip->y;
      driver.Drag(*grip, *grip + Vec2(0, isBelow ? STRIDE : -STRIDE), 0.6);
    }
    driver.RunFor(REST_SECONDS);
  }
  driver.Fail(fmt::format("\"{}\" stays out of reach", _object->GetName()));
}

void Shopper::TapBackground() {
  driver.Tap(Vec2(Viewport::GetSize().x / 2, 300));
  driver.RunFor(REST_SECONDS);
}

}  // namespace playtest
