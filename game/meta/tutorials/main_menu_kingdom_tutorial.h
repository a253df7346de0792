#pragma once

#include <string>
#include <vector>

#include "game/meta/tutorials/main_menu_tutorial_base.h"

namespace Prototypes::MainMenu {
class UnlockedPopup;
}

namespace Prototypes::Kingdom {
class KingdomController;
class KingdomHouse;
class KingdomShop;
class KingdomShopButton;
}  // namespace Prototypes::Kingdom

namespace Prototypes::Tutorial {

// Walks the player through restoring the first house and buying the first thing in its shop, both of which must be
// free, and then announces the second stage. It skips what an earlier, interrupted attempt has done. For the rest of
// that visit the player is left little else to do but play.
class MainMenuKingdomTutorial : public MainMenuTutorialBase {
 public:
  TutorialType GetTutorialType() const override { return TutorialType::KingdomTutorial; }
  MainMenuKingdomTutorial() : MainMenuTutorialBase(TutorialsCategory::Kingdom, "KingdomTutorial") {}

 protected:
  void DetectGameplayStartButtonClick(Callback<> _onClick);

 private:
  // The steps, in order.
  void RunTutorial() override;
  Routine KingdomOpened();
  void TryRestoreFirstHouse();
  void TryPurchaseFirstItemInShop();
  Routine ClickOnFirstItemInShop();
  void FirstProductPurchased();
  void LeaveShop();
  void LeaveKingdom();
  void LobbyOpened();
  void EndTutorial();

  void ClickOnHouse(Callback<> _onComplete);
  void ClickOnPurchaseButton(Callback<> _onComplete);
  void ClickOnUnlockedPopup(MainMenu::UnlockedPopup& _popup, Callback<> _onComplete);
  static void ShowNewStageUnlock(Callback<> _onComplete);
  static void TryUnlockSecondStage();

  static Ref<Kingdom::KingdomController> GetKingdomController();
  Ref<Kingdom::KingdomHouse> GetFirstHouse() const;
  bool IsFirstHouseRestored() const;
  bool IsFirstProductPurchased() const;
  Kingdom::KingdomShopButton& GetFirstButtonInShop() const;

  void DeactivateKingdomShopButtons();
  void DeactivateButtonsByIdentifiers(const std::vector<std::string_view>& _identifiers);
  void SetKingdomHousesClickDetectionState(bool _enabled) const;

  Ref<Kingdom::KingdomController> kingdomController;
  Ref<Kingdom::KingdomHouse> house;  // The first one,
  Ref<Kingdom::KingdomShop> shop;    // and its shop.
  BOOST_DESCRIBE_CLASS(MainMenuKingdomTutorial, (MainMenuTutorialBase), (), (), ())
};

}  // namespace Prototypes::Tutorial
