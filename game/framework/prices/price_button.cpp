/*
 * Turns a price into an icon, a text and a tint, and checks again at the click whether it can be
 * paid. The stored price serves both steps, so it must be set before the button is used.
 */
#include "game/framework/prices/price_button.h"

#include "game/framework/prices/purchaser.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/currency/currency_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes {

void PriceButton::SetPriceData(PriceData _priceData) {
  priceData = std::move(_priceData);
  std::string text;
  if (priceData.PriceType == PriceType::Currency) {
    currencyIconImage->SetSprite(Currency::CurrencyManager::GetCurrencyIcon(priceData.Currency));
    // The same button may have shown a free price before, which switched the icon off.
    currencyIconImage->GetObject().SetActive(true);
    text = std::to_string(priceData.PriceAmount);
  } else if (priceData.PriceType == PriceType::Free) {
    currencyIconImage->GetObject().SetActive(false);
    text = "OK";
  } else {
    // Off, or it would go on showing the icon of the price before beside no amount.
    currencyIconImage->GetObject().SetActive(false);
    // An Ads price ends up here: the text stays empty, but the tint below is still set.
    Log::Error("PriceButton not supported price type " + platform::EnumName(priceData.PriceType));
  }
  SetAbleToPurchaseState(Purchaser::CanPurchase(priceData));
  UIUtility::SetTextWithPreferedWidth(text, *priceText);
}

void PriceButton::SetAbleToPurchaseState(bool _canPurchase) {
  // Changes the colour alone. The button still takes clicks, so that an unaffordable one can be
  // answered with a message.
  GetButton()->GetComponent<Image>()->SetColor(_canPurchase ? ableToPurchaseColor : notAbleToPurchaseColor);
}

void PriceButton::ButtonClicked() {
  // Asked anew because the balance may have changed since the price was set, so the tint may be
  // out of date.
  if (Purchaser::CanPurchase(priceData)) return ButtonBase::ButtonClicked();
  GlobalUIManager::Instance()->ShowMessage(Purchaser::GetUnsuccessfulPurchaseMessage(priceData));
}

}  // namespace Prototypes
