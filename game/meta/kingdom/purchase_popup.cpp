/*
 * Adds a price and a purchase callback to the product card. SetInfo keeps the callback, and a
 * click takes it, closes the card and then calls it.
 */
#include "game/meta/kingdom/purchase_popup.h"

namespace Prototypes::Kingdom {

void PurchasePopup::OnCreate() {
  ProductInfoPopup::OnCreate();
  priceButton->OnClick.Add(this, &PurchasePopup::PurchaseClicked);
}

void PurchasePopup::SetInfo(const InfoPopupSettings& _settings) {
  ProductInfoPopup::SetInfo(_settings);
  const auto* offer = dynamic_cast<const PurchasePopupSettings*>(&_settings);
  if (!offer) return;
  onPurchaseClicked = offer->OnPurchaseAllowed;
  priceButton->GetObject().SetActive(true);
  priceButton->SetPriceData(offer->Price);
}

void PurchasePopup::PurchaseClicked() {
  // The button can still be hit while the card shrinks.
  if (IsHiding()) return;
  // Taken out before hiding, so the call below does not depend on what hiding does to the member.
  const Callback<> purchase = std::exchange(onPurchaseClicked, nullptr);
  HidePopup();
  purchase();
}

}  // namespace Prototypes::Kingdom
