/*
 * Keeps a label in step with one currency's balance: read afresh on enable, then updated by the
 * manager's event until disable.
 */
#include "game/menu/currency/currency_bar.h"

#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/currency/currency_manager.h"

namespace Prototypes::Currency {

void CurrencyBar::SetCurrencyIcon(Sprite _icon) {
  currencyIcon->SetSprite(_icon);
  UIUtility::SetImageSizePreservingAspect(*currencyIcon, PREFERED_ICON_SIZE.x, PREFERED_ICON_SIZE.y);
}

void CurrencyBar::OnFirstFrame() { SetCurrencyIcon(CurrencyManager::GetCurrencyIcon(currency)); }

void CurrencyBar::OnEnable() {
  // Changes made while the bar was disabled did not reach it, so the label may be out of date by
  // now.
  SetCurrencyText(CurrencyManager::GetBalance(currency));
  CurrencyManager::OnCurrencyChanged.Add(this, &CurrencyBar::OnCurrencyChanged);
}

void CurrencyBar::OnDisable() { CurrencyManager::OnCurrencyChanged.Remove(this); }

void CurrencyBar::OnCurrencyChanged(CurrencyType _type, int _balance) {
  // The event names the currency that changed, and a bar ignores the others.
  if (_type == currency) SetCurrencyText(_balance);
}

}  // namespace Prototypes::Currency
