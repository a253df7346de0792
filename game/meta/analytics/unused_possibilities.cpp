#include "game/meta/analytics/unused_possibilities.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/merge/equipment_merger.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/shop/shop_screen.h"

namespace Prototypes::MainMenu {

using Equipment::EquipmentManager;

void UnusedPossibilitiesTrackingController::TrackPossibilities() const {
  int total = 0;
  for (const auto step : {
           TryTrackShopAvailableFreeItems,
           TryTrackUsedEquipmentLevelUpAvailable,
           TryTrackEquipmentMergeAvailable,
       }) {
    total += step();
  }
  total > 0 ? TrackEvent("UnusedPossibilitiesAmount", {}, total) : TrackEvent("UsedAllPossibilities");
}

int UnusedPossibilitiesTrackingController::TryTrackShopAvailableFreeItems() {
  const Ref<Screen> shop = MainMenuManager::Instance()->GetScreen(ScreenType::Shop);
  const auto items = shop->GetComponent<Shop::ShopScreen>()->GetFreePurchaseAvailableItems();
  for (const auto& item : items) TrackEvent("ShopContainsFreeItem", item->GetIdentifier());
  return static_cast<int>(items.size());
}

int UnusedPossibilitiesTrackingController::TryTrackUsedEquipmentLevelUpAvailable() {
  const EquipmentManager& inventory = *EquipmentManager::Instance();
  int amount = 0;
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
  const int merges = std::max(static_cast<int>(ready.size()) / USUAL_ITEMS_IN_A_MERGE, 1);
  TrackEvent("EquipmentMergeAvailable", {}, merges);
  return merges;
}

void UnusedPossibilitiesTrackingController::TrackEvent(std::string _action, std::string _label,
                                                       std::optional<double> _value) {
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent(MainMenuCategory::UnusedPossibilities, std::move(_action),
                                                             std::move(_label), _value);
}

}  // namespace Prototypes::MainMenu
