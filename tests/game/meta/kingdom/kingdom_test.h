/*
 * Extends the menu fixture with shortcuts to the kingdom's controller, houses, coins and shop
 * products. The helpers look things up afresh at each call, so OpenMenu has to come first.
 */
#pragma once

#include "game/framework/save/save_manager.h"
#include "game/meta/kingdom/houses/kingdom_house.h"
#include "game/meta/kingdom/kingdom_controller.h"
#include "game/meta/kingdom/shops/kingdom_shop_button.h"
#include "tests/game/menu/menu_test.h"

namespace Prototypes::Kingdom {

// The real menu, with ways into its kingdom.
class KingdomTest : public MenuTest {
 protected:
  static constexpr const char* LAST_STAGE = "last_completed_stage_save_key";
  static constexpr const char* COINS = "currency_save_key_Coins";

  static std::string StateOf(HouseName _name) { return KingdomSaver::GetHouseStateSaveKey(_name); }
  static KingdomController& Controller() { return *KingdomController::Instance(); }
  // The result is dereferenced at once, so the open menu must contain that house.
  static KingdomHouse& House(HouseName _name) { return *Controller().TryGetKingdomHouse(_name); }
  static int Coins() { return Wallet::GetBalance(CurrencyType::Coins); }

  // Inactive objects are not asked for, so a closed shop gives an empty list. The tests use the
  // index as the place in the chain.
  std::vector<Ref<KingdomShopButton>> Products() {
    return FindObject("Menu").GetComponentsInChildren<KingdomShopButton>();
  }

  void TapAt(const Component& _target) { Tap(Vec2(_target.GetTransform().GetPosition())); }

  void TapProduct(int _index) {
    RunFor(0.5);
    // The at call throws when the shop shows fewer products.
    TapAt(*Products().at(_index));
  }

  // Closes whatever the dimmed background closes.
  void TapBackground() {
    RunFor(0.5);
    // This point lies close to the left edge, beside the popups. The waits let one popup finish
    // opening and the next finish closing.
    Tap(Vec2(20, 960));
    RunFor(0.5);
  }
};

}  // namespace Prototypes::Kingdom
