#pragma once

#include "game/framework/prices/price_data.h"
#include "game/framework/ui/buttons/button_base.h"

namespace Prototypes {

// Shows a free or currency price, and answers a click that cannot be paid with a toast. It does not pay; its listener
// does.
class PriceButton : public ButtonBase {
 public:
  void SetPriceData(PriceData _priceData);
  const PriceData& GetPriceData() const { return priceData; }
  void SetAbleToPurchaseState(bool _canPurchase);

 protected:
  void ButtonClicked() override;

 private:
  // Tints of the image on the engine button's object.
  Color ableToPurchaseColor;
  Color notAbleToPurchaseColor;
  Ref<Image> currencyIconImage;
  Ref<Label> priceText;
  PriceData priceData;
  BOOST_DESCRIBE_CLASS(PriceButton, (ButtonBase), (), (),
                       (ableToPurchaseColor, notAbleToPurchaseColor, currencyIconImage, priceText))
};

}  // namespace Prototypes
