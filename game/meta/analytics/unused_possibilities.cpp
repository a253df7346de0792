/*
 * Runs a fixed row of checks against the shop, the equipment and the kingdom, and adds up what
 * they return. Checks on items, houses or villagers send an event for each one found, while the
 * two equipment checks send a single event that carries an amount. The number of events can
 * therefore differ from the total: two free items and three possible level-ups make three events
 * and a total of 5.
 */
#include "game/meta/analytics/unused_possibilities.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/shop/shop_screen.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"
#include "game/meta/kingdom/generators/products_generators_controller.h"
#include "game/meta/kingdom/kingdom_controller.h"

namespace Prototypes::MainMenu {

using Equipment::EquipmentManager;
using Kingdom::KingdomController;

// The checks run in the order listed, and the summary goes out after them. With nothing found it
// is a different event without a value, not an amount of 0.
void UnusedPossibilitiesTrackingController::TrackPossibilities() const {
  int total = 0;
  for (const auto step : {
           TryTrackShopAvailableFreeItems,
           TryTrackUsedEquipmentLevelUpAvailable,
           TryTrackEquipmentMergeAvailable,
           TryTrackKingdomShopPurchaseAvailable,
           TryTrackKingdomFullGenerators,
           TryTrackKingdomVillagerUnlockAvailable,
           TryTrackKingdomHouseRestoreAvailable,
       }) {
    total += step();
  }
  total > 0 ? TrackEvent("UnusedPossibilitiesAmount", {}, total) : TrackEvent("UsedAllPossibilities");
}

// Reads the items from the menu's shop screen component, so that screen has to exist when this
// runs.
int UnusedPossibilitiesTrackingController::TryTrackShopAvailableFreeItems() {
  const Ref<Screen> shop = MainMenuManager::Instance()->GetScreen(ScreenType::Shop);
  const auto items = shop->GetComponent<Shop::ShopScreen>()->GetFreePurchaseAvailableItems();
  for (const auto& item : items) TrackEvent("ShopContainsFreeItem", item->GetIdentifier());
  return static_cast<int>(items.size());
}

int UnusedPossibilitiesTrackingController::TryTrackUsedEquipmentLevelUpAvailable() {
  const EquipmentManager& inventory = *EquipmentManager::Instance();
  int amount = 0;
  // Looks at equipped items only; the merge check below takes the whole inventory.
  for (const auto& item : inventory.GetEquipmentData(EquipmentManager::DataType::Equipped)) {
    amount += inventory.CanLevelUpEquipment(*item);
  }
  if (amount > 0) TrackEvent("UsedEquipmentLevelUpAvailable", {}, amount);
  return amount;
}

int UnusedPossibilitiesTrackingController::TryTrackEquipmentMergeAvailable() {
  constexpr int USUAL_ITEMS_IN_A_MERGE = 3;
  const auto ready = Equipment::EquipmentMerger::GetMergeReadyEquipment(
      EquipmentManager::Instance()->GetEquipmentData(EquipmentManager::DataType::All));
  if (ready.empty()) return 0;
  // An estimate by whole division: 7 ready items count as 2 merges. Two ready items would give 0,
  // so the result is raised to 1, as a list that is not empty means at least one merge is
  // possible.
  const int merges = std::max(static_cast<int>(ready.size()) / USUAL_ITEMS_IN_A_MERGE, 1);
  TrackEvent("EquipmentMergeAvailable", {}, merges);
  return merges;
}

int UnusedPossibilitiesTrackingController::TryTrackKingdomShopPurchaseAvailable() {
  auto shops = KingdomController::Instance()->GetHousesDataHolder().GetDataOfType<Kingdom::KingdomShopData>();
  // Works on a local copy of the list. The house state is tested first, so products are examined
  // only for restored houses. A shop counts once, however many of its products could be bought.
  std::erase_if(shops, [](const auto& _shop) {
    return KingdomController::GetHouseState(_shop->GetHouseName()) != Kingdom::HouseState::Restored ||
           !_shop->CanPurchaseNextProduct();
  });
  for (const auto& shop : shops) TrackEvent("KingdomShopPurchaseAvailable", platform::EnumName(shop->GetHouseName()));
  return static_cast<int>(shops.size());
}

int UnusedPossibilitiesTrackingController::TryTrackKingdomFullGenerators() {
  int amount = 0;
  for (const auto& house : KingdomController::Instance()->GetAllGeneratorsControllers()) {
    // A house with no working generator is skipped whatever its percentage. The completion is a
    // fraction, where 1 is full, so a house at 0.9 is not reported.
    if (!house->IsAnyGeneratorsWorking() || house->GetGeneratorsOverallCompletionPercentage() != 1) continue;
    TrackEvent("FullGenerator", house->GetGeneratorIdentifier());
    ++amount;
  }
  return amount;
}

int UnusedPossibilitiesTrackingController::TryTrackKingdomVillagerUnlockAvailable() {
  const auto villagers = KingdomController::Instance()->GetVillagerUnlockAvailableData();
  for (const auto& villager : villagers) TrackEvent("KingdomVillagerUnlockAvailable", villager->GetVillagerName());
  return static_cast<int>(villagers.size());
}

int UnusedPossibilitiesTrackingController::TryTrackKingdomHouseRestoreAvailable() {
  const auto houses = KingdomController::Instance()->GetRestoreAvailableHousesData();
  for (const auto& house : houses)
    TrackEvent("KingdomHouseRestoreAvailable", platform::EnumName(house->GetHouseName()));
  return static_cast<int>(houses.size());
}

// Puts each event under the UnusedPossibilities category. An empty optional means the event has no
// value, which differs from a value of 0.
void UnusedPossibilitiesTrackingController::TrackEvent(std::string _action, std::string _label,
                                                       std::optional<double> _value) {
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent(MainMenuCategory::UnusedPossibilities, std::move(_action),
                                                             std::move(_label), _value);
}

}  // namespace Prototypes::MainMenu
