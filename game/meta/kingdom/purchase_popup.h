#pragma once

#include "game/framework/prices/price_button.h"
#include "game/menu/popups/product_info_popup.h"

namespace Prototypes::Kingdom {

// A product's card with a price button. It does not pay: it closes and tells its opener, at most once per opening.
class PurchasePopup : public MainMenu::ProductInfoPopup {
 public:
  struct PurchasePopupSettings : InfoPopupSettings {
    PriceData Price;
    Callback<> OnPurchaseAllowed;
  };

  PriceButton& GetPriceButton() const { return *priceButton; }

 private:
  void OnCreate() override;
  void SetInfo(const InfoPopupSettings& _settings) override;
  void PurchaseClicked();

  Ref<PriceButton> priceButton;
  Callback<> onPurchaseClicked;
  BOOST_DESCRIBE_CLASS(PurchasePopup, (MainMenu::ProductInfoPopup), (), (), (priceButton))
};

}  // namespace Prototypes::Kingdom
