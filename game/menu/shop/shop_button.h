#pragma once

#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/shop/catalogue/item_data.h"

namespace Prototypes::MainMenu::Shop {

using Prototypes::Shop::ItemData;

// The button of one item of the catalogue. It looks sold out at the daily limit, and carries a badge while the item can
// be had for free. Its picture and price are drawn on it in content.
class ShopButton : public ButtonBase {
 public:
  const std::shared_ptr<ItemData>& GetItemData() const { return itemData; }

  void Init() { UpdateVisuals(); }
  void Purchased() { UpdateVisuals(); }
  void ItemTimerCompleted(const std::string& _identifier);
  void UpdateVisuals();

  bool IsPurchasesLimitReached() const;
  void SetPurchasedVisualsState(bool _enabled);
  void UpdateNotificationSignState();

 private:
  std::shared_ptr<ItemData> itemData;
  Ref<Object> purchasedVisuals;
  Ref<Transform> notificationSignParent;
  bool purchasedVisualsEnabled = false;
  BOOST_DESCRIBE_CLASS(ShopButton, (ButtonBase), (), (), (itemData, purchasedVisuals, notificationSignParent))
};

}  // namespace Prototypes::MainMenu::Shop
