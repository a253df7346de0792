#pragma once

#include <optional>
#include <string>

namespace Prototypes::MainMenu {

// Reports, as a run starts, what the player could have done in the menu and did not: an event for each possibility,
// then one with their total.
class UnusedPossibilitiesTrackingController {
 public:
  void TrackPossibilities() const;

 private:
  // Each sends its own events and returns its count.
  static int TryTrackShopAvailableFreeItems();
  static int TryTrackUsedEquipmentLevelUpAvailable();
  static int TryTrackEquipmentMergeAvailable();
  static int TryTrackKingdomShopPurchaseAvailable();
  static int TryTrackKingdomFullGenerators();
  static int TryTrackKingdomVillagerUnlockAvailable();
  static int TryTrackKingdomHouseRestoreAvailable();

  static void TrackEvent(std::string _action, std::string _label = {}, std::optional<double> _value = {});
};

}  // namespace Prototypes::MainMenu
