/*
 * Leads the player tap by tap through the kingdom tab: restoring the first house, buying the first
 * product in its shop and returning to the lobby, where a new stage is announced. Each step hands
 * the next one to a click or a wait as a callback, so control runs as a chain from RunTutorial to
 * EndTutorial. KingdomOpened fills kingdomController, house and shop, on which the later steps
 * rely. It also shuts off scrolling, house clicks and background clicks, which LobbyOpened gives
 * back.
 */
#include "game/meta/tutorials/main_menu_kingdom_tutorial.h"

#include "game/framework/time/wait_and_do.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/buttons_holder.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/kingdom/kingdom_controller.h"
#include "game/meta/kingdom/purchase_popup.h"
#include "game/meta/kingdom/shops/kingdom_shop_button.h"
#include "game/meta/kingdom/shops/kingdom_shop_house.h"

namespace Prototypes::Tutorial {
namespace {

using namespace Kingdom;
using MainMenu::ButtonsIdentifiers;
using MainMenu::ScreenType;

constexpr float SHOP_SCROLLING_DELAY = 0.3f;

}  // namespace

void MainMenuKingdomTutorial::RunTutorial() {
  // Done ahead of the first tap, so the unlock does not depend on the player reaching the end;
  // ShowNewStageUnlock only announces it.
  TryUnlockSecondStage();
  DeactivateUIButtons();
  SpawnTutorialArrow(GetMenuRoot());
  // The hand has to exist and the buttons have to be off by now: SelectScreen points at the tab's
  // button and switches just that one back on.
  SelectScreen(ScreenType::Kingdom, {this, [this] { StartRoutine(KingdomOpened()); }});
}

Routine MainMenuKingdomTutorial::KingdomOpened() {
  TrackTutorialEvent("KingdomOpened");
  kingdomController = GetKingdomController();
  kingdomController->ScrollingAllowed(false);
  SetPopupsBackgroundClickDetectionState(false);
  SetKingdomHousesClickDetectionState(false);

  house = GetFirstHouse();
  // A null house passes through the cast as null, so no first house, a house that is no shop and a
  // shop without products all end in the branch below.
  const auto* shopHouse = dynamic_cast<const KingdomShopHouse*>(house.Get());
  const auto shopData = shopHouse ? KingdomShop::TryGetShopData(house->GetData()) : nullptr;
  if (!shopData || shopData->GetProducts().empty()) {
    Logger::LogError("The kingdom tutorial needs a first house that sells something");
    // kingdomController is already set, which LobbyOpened needs to give back what was switched off
    // above.
    LeaveKingdom();
    co_return;
  }
  shop = shopHouse->GetShop();

  // A show of several villagers ends far from the first house, and the player cannot scroll back.
  while (kingdomController->IsShowingNewVillagers()) co_await Wait::NextFrame();
  kingdomController->ScrollRectScrollToTransform(house->GetHousePosition());
  // Just this house takes clicks from here on; the others stay off until LobbyOpened.
  house->ClickDetectionAllowed(true);
  TryRestoreFirstHouse();
}

void MainMenuKingdomTutorial::TryRestoreFirstHouse() {
  if (IsFirstHouseRestored()) return TryPurchaseFirstItemInShop();
  const auto restored = [this] {
    TrackTutorialEvent("HouseRestored");
    TryPurchaseFirstItemInShop();
  };
  ClickOnHouse({this, [this, restored] { ClickOnPurchaseButton({this, restored}); }});
}

void MainMenuKingdomTutorial::TryPurchaseFirstItemInShop() {
  if (IsFirstProductPurchased()) return LeaveKingdom();
  ClickOnHouse({this, [this] { StartRoutine(ClickOnFirstItemInShop()); }});
}

// Switches the shop's buttons off a frame after the tap on the house, then waits out the longest
// of the shop's animations before the hand points at the first item.
Routine MainMenuKingdomTutorial::ClickOnFirstItemInShop() {
  shop->SetScrollRectEnabled(false);
  co_await Wait::NextFrame();
  DeactivateKingdomShopButtons();
  co_await Wait::Seconds(shop->GetShopShowHideAnimation().GetAnimationsMaxTime());
  ClickButton(GetFirstButtonInShop(), {this, [this] {
                                         ClickOnPurchaseButton({this, &MainMenuKingdomTutorial::FirstProductPurchased});
                                       }});
}

void MainMenuKingdomTutorial::FirstProductPurchased() {
  // The purchase has redrawn the buttons.
  ActivateUIButtons(shop->GetTransform());
  // Activating first took the shop's buttons off the base's list; this pass lists and dims the
  // buttons as they are after the purchase.
  DeactivateKingdomShopButtons();
  // Has to follow DeactivateKingdomShopButtons, which makes the frame of each shop button
  // transparent.
  GetFirstButtonInShop().SetCustomUnlockedAllowedFrameColor(Color::WHITE, true);
  TrackTutorialEvent("AbilityPurchased");
  ClickOnUnlockedPopup(KingdomController::GetUnlockedPopup(), {this, &MainMenuKingdomTutorial::LeaveShop});
}

void MainMenuKingdomTutorial::LeaveShop() {
  const auto closed = [this] {
    SetTutorialHandDirection(Direction::Right);
    WaitAndDo::Instance().Wait(SHOP_SCROLLING_DELAY, {this, [this] { shop->SetScrollRectEnabled(true); }});
    LeaveKingdom();
  };
  SetTutorialHandDirection(Direction::Left);
  ClickButton(*shop->GetBackButton().GetComponent<ButtonBase>(), {this, closed});
}

void MainMenuKingdomTutorial::LeaveKingdom() {
  SetKingdomHousesClickDetectionState(false);
  SelectScreen(ScreenType::Lobby, {this, &MainMenuKingdomTutorial::LobbyOpened});
}

void MainMenuKingdomTutorial::LobbyOpened() {
  TrackTutorialEvent("LobbyOpened");
  kingdomController->ScrollingAllowed(true);
  SetKingdomHousesClickDetectionState(true);
  SetPopupsBackgroundClickDetectionState(true);
  ShowNewStageUnlock({this, &MainMenuKingdomTutorial::EndTutorial});
}

void MainMenuKingdomTutorial::EndTutorial() {
  ActivateUIButtons();
  // Must come after ActivateUIButtons, which would switch these three back on. CompleteTutorial
  // does not touch them, so they stay off when the tutorial is over.
  DeactivateButtonsByIdentifiers({ButtonsIdentifiers::OPEN_EQUIPMENT_SCREEN_BUTTON_IDENTIFIER,
                                  ButtonsIdentifiers::OPEN_SHOP_SCREEN_BUTTON_IDENTIFIER,
                                  ButtonsIdentifiers::LOBBY_STAGE_SELECTION_BUTTON_IDENTIFIER});
  CompleteTutorial();
}

void MainMenuKingdomTutorial::ClickOnHouse(Callback<> _onComplete) {
  PointAt(house->GetHousePosition());
  // Houses report taps through their own event, so ClickButton does not serve here. The listener
  // removes itself, so one tap moves the tutorial on by one step.
  house->OnHouseClicked.Add(this, [this, _onComplete] {
    house->OnHouseClicked.Remove(this);
    SetTurialArrowOnScreenState(false);
    _onComplete();
  });
}

void MainMenuKingdomTutorial::ClickOnPurchaseButton(Callback<> _onComplete) {
  const auto paid = [this, _onComplete] {
    SetTutorialHandDirection(Direction::Right);
    SetTutorialHandHorizontal(false);
    _onComplete();
  };
  SetTutorialHandDirection(Direction::Left);
  SetTutorialHandHorizontal(true);
  const PurchasePopup& popup = kingdomController->GetPurchasePopup();
  // Switches off the buttons in the popup before ClickButton turns the price button back on; in
  // the other order the price button would end up off.
  DeactivateUIButtons(popup.GetTransform());
  ClickButton(popup.GetPriceButton(), {this, paid}, popup.GetShowHideAnimationTime());
}

// Waits for the popup to appear, then lets taps on the background through. When closing starts, it
// shuts the background off again and waits the same time before calling back. With an animation of
// 0.5 seconds, taps count from 0.5, and a close that starts at 2 brings the callback at 2.5.
void MainMenuKingdomTutorial::ClickOnUnlockedPopup(MainMenu::UnlockedPopup& _popup, Callback<> _onComplete) {
  const float animationTime = _popup.GetShowHideAnimationTime();
  const auto closing = [animationTime, _onComplete] {
    SetPopupsBackgroundClickDetectionState(false);
    WaitAndDo::Instance().Wait(animationTime, _onComplete);
  };
  const auto shown = [this, popup = Ref<MainMenu::UnlockedPopup>(_popup), closing] {
    popup->AddToOnCloseStarted({this, closing});
    SetPopupsBackgroundClickDetectionState(true);
  };
  WaitAndDo::Instance().Wait(animationTime, {this, shown});
}

void MainMenuKingdomTutorial::ShowNewStageUnlock(Callback<> _onComplete) {
  MainMenu::MainMenuManager::Instance()->GetStageUnlockDetector().ForceDetectNewStageUnlock(
      {StageSaver::GetLastUnlockedStageType()}, std::move(_onComplete));
}

void MainMenuKingdomTutorial::TryUnlockSecondStage() {
  // A player who already has Meadows is left alone; otherwise Outskirts is recorded as completed.
  if (!StageSaver::IsStageUnlocked(StageType::Meadows)) StageSaver::StageCompleted(StageType::Outskirts);
}

void MainMenuKingdomTutorial::DetectGameplayStartButtonClick(Callback<> _onClick) {
  const auto play = TryGetButtonByIdentifier(ButtonsIdentifiers::LOBBY_GAMEPLAY_START_BUTTON_IDENTIFIER);
  if (play) AwaitClick(*play, std::move(_onClick));
}

Ref<KingdomController> MainMenuKingdomTutorial::GetKingdomController() {
  return GetMenuRoot().GetComponentInChildren<KingdomController>();
}

Ref<KingdomHouse> MainMenuKingdomTutorial::GetFirstHouse() const {
  const std::optional<HouseName> name = kingdomController->GetFirstHouseName();
  return name ? kingdomController->TryGetKingdomHouse(*name) : nullptr;
}

bool MainMenuKingdomTutorial::IsFirstHouseRestored() const {
  return KingdomController::GetHouseState(house->GetHouseName()) == HouseState::Restored;
}

bool MainMenuKingdomTutorial::IsFirstProductPurchased() const {
  // Relies on KingdomOpened having found shop data with at least one product, which is what makes
  // the dereference and index 0 valid.
  return KingdomShop::TryGetShopData(house->GetData())->IsProductPurchased(0);
}

KingdomShopButton& MainMenuKingdomTutorial::GetFirstButtonInShop() const {
  return *shop->GetShopShowHideAnimation().GetGraphic()->GetComponentInChildren<KingdomShopButton>();
}

void MainMenuKingdomTutorial::DeactivateKingdomShopButtons() {
  for (const Ref<KingdomShopButton>& button : shop->GetComponentsInChildren<KingdomShopButton>()) {
    button->SetCustomPathColor(DEACTIVATED_BUTTONS_COLOR);
    button->SetCustomUnlockedAllowedFrameColor({0, 0, 0, 0}, false);
  }
  DeactivateUIButtons(shop->GetTransform());
}

void MainMenuKingdomTutorial::DeactivateButtonsByIdentifiers(const std::vector<std::string_view>& _identifiers) {
  for (const std::string_view identifier : _identifiers) {
    if (const Ref<ButtonBase> button = TryGetButtonByIdentifier(identifier)) DeactivateButton(*button);
  }
}

void MainMenuKingdomTutorial::SetKingdomHousesClickDetectionState(bool _enabled) const {
  for (const HouseName name : platform::EnumValues<HouseName>()) {
    if (const auto each = kingdomController->TryGetKingdomHouse(name)) each->ClickDetectionAllowed(_enabled);
  }
}

}  // namespace Prototypes::Tutorial
