/*
 * Shows on a shop button whether its item is at the daily limit and whether it is free to take.
 * Both are asked of ShopManager at each update, so UpdateVisuals has to follow a change of the
 * count.
 */
#include "game/menu/shop/shop_button.h"

#include "game/menu/shop/catalogue/shop_manager.h"
#include "game/meta/notifications/notification_sign_spawner.h"

namespace Prototypes::MainMenu::Shop {

void ShopButton::ItemTimerCompleted(const std::string& _identifier) {
  // A button that does not look sold out has nothing to bring back.
  if (purchasedVisualsEnabled && _identifier == itemData->GetIdentifier()) UpdateVisuals();
}

void ShopButton::UpdateVisuals() {
  SetPurchasedVisualsState(IsPurchasesLimitReached());
  UpdateNotificationSignState();
}

bool ShopButton::IsPurchasesLimitReached() const {
  return Prototypes::Shop::ShopManager::Instance()->IsPurchasesLimitReached(*itemData);
}

void ShopButton::SetPurchasedVisualsState(bool _enabled) {
  purchasedVisualsEnabled = _enabled;
  purchasedVisuals->SetActive(_enabled);
}

void ShopButton::UpdateNotificationSignState() {
  // A free item loses its badge once its limit is used up.
  const bool isFreeToTake = itemData->GetPriceData().PriceType == PriceType::Free && !IsPurchasesLimitReached();
  Notifications::NotificationSignSpawner::Of(GetObject()).SetSignState(isFreeToTake, *notificationSignParent);
}

}  // namespace Prototypes::MainMenu::Shop
