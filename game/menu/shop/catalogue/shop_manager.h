#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/menu/shop/catalogue/item_data.h"
#include "game/menu/shop/catalogue/purchase_records.h"

namespace Prototypes::Shop {

// Keeps the shop's catalogue and its daily limits, and takes the payments. Giving an item's contents is left to the
// caller, which also shows them.
class ShopManager : public Singleton<ShopManager> {
 public:
  static inline Event<const ItemData&> OnPurchased;

  // In display order.
  const std::vector<std::shared_ptr<ItemData>>& GetProducts() const { return shopProductsData; }

  bool CanPurchase(const ItemData& _item) const;
  bool IsPurchasesLimitReached(const ItemData& _item) const;
  // Does not look at the limit: ask CanPurchase first.
  void TryPurchase(std::shared_ptr<ItemData> _item, Callback<bool> _onComplete);
  std::string GetUnsuccessfulPurchaseMessage(const ItemData& _item) const;

  void RecordPurchase(const ItemData& _item) const { purchasesRegistry.RecordPurchase(_item.GetIdentifier()); }

 private:
  void PurchaseFinished(const ItemData& _item, bool _isPaid) const;

  std::vector<std::shared_ptr<ItemData>> shopProductsData;
  PurchasesRegistry purchasesRegistry;
  TodayProductPurchases todayProductPurchases;
  BOOST_DESCRIBE_CLASS(ShopManager, (Singleton), (), (), (shopProductsData))
};

}  // namespace Prototypes::Shop
