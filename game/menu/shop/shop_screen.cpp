/*
 * Runs the shop tab from a tap on a button to the rewards popup. The tap goes to ShopManager,
 * which takes the payment, and the result comes back to PurchaseCompleted, which gives the
 * contents. isInPurchasingProcess is set for that whole stretch to hold off other taps, so each
 * way out of it has to clear the flag. Init collects the buttons that the later refreshes go
 * through.
 */
#include "game/menu/shop/shop_screen.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/shop/catalogue/shop_manager.h"

namespace Prototypes::MainMenu::Shop {

using Prototypes::Shop::ShopManager;

void ShopScreen::Init() {
  shopButtons = shopButtonsParent->GetComponentsInChildren<ShopButton>();
  for (const Ref<ShopButton>& button : shopButtons) button->OnClick.Add(this, &ShopScreen::ShopButtonClickDetected);
  OnCompleteTimerController::Instance().RunTimer(0, {this, &ShopScreen::UpdateButtons});
}

void ShopScreen::OpenScreen() {
  SetObjectsState(objectsToShow, true);
  // The day may have turned since the last visit, which changes the limits.
  UpdateButtons();
  isOpened = true;
  AudioManager::SetStateValue(musicState);
}

void ShopScreen::CloseScreen() {
  SetObjectsState(objectsToShow, false);
  isOpened = false;
}

bool ShopScreen::IsFreePurchaseAvailable(const ItemData& _item) const {
  return _item.GetPriceData().PriceType == PriceType::Free && ShopManager::Instance()->CanPurchase(_item);
}

std::vector<std::shared_ptr<ItemData>> ShopScreen::GetFreePurchaseAvailableItems() const {
  // A copy, so that filtering leaves the catalogue whole; the display order is kept.
  std::vector<std::shared_ptr<ItemData>> items = ShopManager::Instance()->GetProducts();
  std::erase_if(items, [this](const auto& _item) { return !IsFreePurchaseAvailable(*_item); });
  return items;
}

void ShopScreen::UpdateButtons() {
  for (const Ref<ShopButton>& button : shopButtons) button->UpdateVisuals();
}

void ShopScreen::ShopButtonClickDetected(ButtonBase& _button) {
  const Ref<ShopButton> button = dynamic_cast<ShopButton*>(&_button);
  if (!button) return Logger::LogError("ShopScreen: onclick wrong type of button detected");
  if (isInPurchasingProcess) return;
  // A refused item takes the failure path without a payment being started, so the player still
  // gets the sound and the message.
  if (!CanPurchase(*button->GetItemData())) return PurchaseCompleted(*button, false);

  // Set before the call: if the result came back before TryPurchase returned, setting it
  // afterwards would leave the shop locked.
  SetIsInPurchaseProcess(true);
  ShopManager::Instance()->TryPurchase(button->GetItemData(),
                                       {this, [this, button](bool _result) { PurchaseCompleted(*button, _result); }});
}

bool ShopScreen::CanPurchase(const ItemData& _item) const {
  // A debug build skips the limit and price checks here, but the payment itself still goes through
  // ShopManager.
  return Config::DEBUG || ShopManager::Instance()->CanPurchase(_item);
}

void ShopScreen::PurchaseCompleted(ShopButton& _button, bool _result) {
  ItemData& item = *_button.GetItemData();
  if (!_result) {
    SetIsInPurchaseProcess(false);
    AudioManager::PostEvent(unsuccessfulSFX);
    return GlobalUIManager::Instance()->ShowMessage(ShopManager::Instance()->GetUnsuccessfulPurchaseMessage(item));
  }

  // ShopManager has counted the purchase by now, so the refresh can already show the item as sold
  // out.
  _button.Purchased();
  // GiveRewards both grants the contents and returns what to show, so it must run just once for a
  // purchase. The flag stays set until the popup calls back.
  MainMenuManager::UIManager().ShowRewardsPopup(item.GiveRewards(), {this, [this] { SetIsInPurchaseProcess(false); }});
  const bool isFree = item.GetPriceData().PriceType == PriceType::Free;
  AnalyticsManager::GetTracker<MainMenuTracker>().TrackEvent(
      MainMenuCategory::Shop, isFree ? "FreeProductCollected" : "ProductPurchased", item.GetIdentifier());
  AudioManager::PostEvent(successfulSFX);
}

}  // namespace Prototypes::MainMenu::Shop
