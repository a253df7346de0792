/*
 * Declares a bar whose currency, label and icon are described fields, and whose engine callbacks
 * fill it in; subclasses can override how a change is handled.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/foundation.h"
#include "game/framework/prices/price_data.h"

namespace Prototypes::Currency {

// Shows the icon and the balance of one currency.
class CurrencyBar : public Component {
 public:
  // The box the icon is fitted into, not its final size: a picture twice as wide as high comes out
  // at 90 by 45.
  static inline const Vec2 PREFERED_ICON_SIZE{90, 90};

  void SetCurrencyText(int _amount) { textComponent->SetText(std::to_string(_amount)); }
  void SetCurrencyIcon(Sprite _icon);

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnCurrencyChanged(CurrencyType _type, int _balance);

  CurrencyType currency = CurrencyType::Coins;
  Ref<Label> textComponent;
  Ref<Image> currencyIcon;

 private:
  BOOST_DESCRIBE_CLASS(CurrencyBar, (Component), (), (currency, textComponent, currencyIcon), ())
};

}  // namespace Prototypes::Currency
