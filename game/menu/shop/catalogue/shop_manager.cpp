/*
 * Decides whether an item can be bought and takes its payment through Purchaser. A paid purchase
 * raises the daily count and OnPurchased before the caller's callback runs, so the caller already
 * sees the new limit state.
 */
#include "game/menu/shop/catalogue/shop_manager.h"

#include "game/framework/prices/purchaser.h"

namespace Prototypes::Shop {

bool ShopManager::CanPurchase(const ItemData& _item) const {
  return !IsPurchasesLimitReached(_item) && Purchaser::CanPurchase(_item.GetPriceData());
}

bool ShopManager::IsPurchasesLimitReached(const ItemData& _item) const {
  if (!_item.LimitPurchasesPerDay()) return false;
  const std::optional<int> amount = todayProductPurchases.TryGetProductPurchasesAmount(_item.GetIdentifier());
  // An unreadable count is treated as a reached limit. With a limit of 3, the counts 0 to 2 pass
  // and 3 is refused.
  return !amount || *amount >= _item.GetPurchasesPerDayAmount();
}

void ShopManager::TryPurchase(std::shared_ptr<ItemData> _item, Callback<bool> _onComplete) {
  // Holds the item by shared pointer, so it outlives the wait for the payment's answer.
  const auto finish = [this, _item, _onComplete](bool _isPaid) {
    PurchaseFinished(*_item, _isPaid);
    _onComplete(_isPaid);
  };
  Purchaser::TryPurchase(_item->GetPriceData(), {this, finish});
}

std::string ShopManager::GetUnsuccessfulPurchaseMessage(const ItemData& _item) const {
  // The limit goes first, since for such an item the price is not the reason.
  if (IsPurchasesLimitReached(_item)) return "Already purchased";
  return Purchaser::GetUnsuccessfulPurchaseMessage(_item.GetPriceData());
}

void ShopManager::PurchaseFinished(const ItemData& _item, bool _isPaid) const {
  if (!_isPaid) {
    Logger::Log("ShopManager: unsuccessful purchase " + _item.GetIdentifier());
    return;
  }
  if (_item.LimitPurchasesPerDay()) todayProductPurchases.ProductPurchased(_item.GetIdentifier());
  OnPurchased.Raise(_item);
}

}  // namespace Prototypes::Shop
