/*
 * Shows each currency price as a pooled row with the player's balance and a colour for whether it
 * can be paid. SetPrices frees all rows and takes them again, so the balance text is as old as the
 * last call, while the colour is worked out anew when a flash ends.
 */
#include "game/menu/equipment/info/price_description.h"

#include "engine/ui/label.h"
#include "game/framework/prices/purchaser.h"
#include "game/menu/currency/currency_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {
namespace {

constexpr float FLASH_SECONDS = 0.2f;
const Vec2 PRICE_ICON_SIZE{85, 85};

}  // namespace

void PriceDescription::SetPriceData(const PriceData& _priceData) {
  priceData = _priceData;
  // A reused row may still be flashing for its former price, and that tween would overwrite the
  // new colour.
  textColorAnimHolder.StopTween();
  if (priceData.PriceType == PriceType::Currency) {
    UpdateTextColor();
  } else {
    Logger::LogError("PriceDescription: can't show this type of price " + platform::EnumName(priceData.PriceType));
  }
}

void PriceDescription::PlayNotEnoughAnimation() {
  // Finishing a running flash first means the start colour is read from the text at rest, not from
  // a shade halfway to red.
  textColorAnimHolder.CompleteTween();
  const auto setColor = [this](Color _color) { GetDescription().SetColor(_color); };
  textColorAnimHolder.Replace(Tweens::Value(this, GetDescription().GetColor(), Color::RED, FLASH_SECONDS, setColor))
      .SetPingPong(1)
      .SetOnComplete({this, &PriceDescription::UpdateTextColor});
}

void PriceDescription::UpdateTextColor() {
  GetDescription().SetColor(Purchaser::CanPurchase(priceData) ? Color::WHITE : notEnoughTextColor);
}

void PriceSpawner::SetPrices(const std::vector<PriceData>& _prices) {
  using Currency::CurrencyManager;

  // The rows are hidden while the pool still lists them as used, which ends with the next call.
  for (const Ref<PriceDescription>& row : pooler.GetUsedObjects()) row->GetObject().SetActive(false);
  pooler.MakeAllObjectsFree();
  elementsParent->GetObject().SetActive(!_prices.empty());

  for (const PriceData& price : _prices) {
    if (price.PriceType != PriceType::Currency) {
      Logger::LogError("PriceSpawner: can't show this type of price " + platform::EnumName(price.PriceType));
      continue;
    }
    PriceDescription& row = pooler.GetObject();
    row.GetObject().SetActive(true);
    // Moving each row to the end in turn keeps the rows in price order, whichever ones the pool
    // hands out.
    row.GetTransform().SetAsLastSibling();
    // The balance comes first: owning 120 of a price of 300 reads "120 / 300".
    row.SetProductDescription({CurrencyManager::GetCurrencyIcon(price.Currency),
                               fmt::format("{} / {}", CurrencyManager::GetBalance(price.Currency), price.PriceAmount),
                               PRICE_ICON_SIZE});
    row.SetPriceData(price);
  }
}

void PriceSpawner::FlashUnpayablePrices() const {
  for (const Ref<PriceDescription>& row : pooler.GetUsedObjects()) {
    // Checked against the current balance, not the one in the row's text.
    if (!Purchaser::CanPurchase(row->GetPriceData())) row->PlayNotEnoughAnimation();
  }
}

}  // namespace Prototypes::Equipment
