#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace playtest {

class Driver;

// Plays the menu between two runs, by taps alone. It takes what is free, and spends the rest as a sensible player
// would. It reads the save only for what the screens show anyway, and watches no ads.
class Shopper {
 public:
  explicit Shopper(Driver& _driver) : driver(_driver) {}

  // Takes every gift and closes every announcement, until nothing covers the lobby.
  void ClearLobby();
  // From the lobby and back to it.
  void SpendEarnings();

 private:
  void ClaimMissions();
  void VisitShop();
  void BuyInShop(std::string_view _card);
  void MergeItems();
  void DressUp();
  void LevelUpWornItems(int _maxLevel);
  void VisitKingdom();

  // The cell that shows the item on the screen in front.
  engine::Ref<engine::Object> FindCell(const Prototypes::Equipment::EquipmentData& _item, bool _onMergeScreen) const;
  // Each waits for the screen to come to rest afterwards.
  void Tap(std::string_view _target);
  bool TryTap(std::string_view _target);
  void ScrollToAndTap(engine::Ref<engine::Object> _object);
  void TapBackground();

  Driver& driver;
};

}  // namespace playtest
