/*
 * Draws a cell from a settings object, from which the derived button also takes its currency.
 * Currency settings fetch the icon and the balance as they are built, before any button sees them.
 */
#include "game/menu/equipment/collection/collection_button.h"

#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/currency/currency_manager.h"

namespace Prototypes::Equipment {

void CollectionButton::SetSettings(const Settings& _settings) {
  text->SetText(_settings.Text);
  iconRenderer->SetSprite(_settings.Icon);
  UIUtility::SetImageSizePreservingAspect(*iconRenderer, PREFERRED_ICON_SIZE.x, PREFERRED_ICON_SIZE.y);
  // The frame is set every time, because a reused cell may still have the custom frame of its last
  // settings.
  frameRenderer->SetSprite(_settings.CustomFrame ? _settings.CustomFrame : originalFrame);
}

CurrencyCollectionButton::CurrencyButtonSettings::CurrencyButtonSettings(Prototypes::CurrencyType _currencyType)
    : CurrencyType(_currencyType) {
  Icon = Currency::CurrencyManager::GetCurrencyIcon(_currencyType);
  // The balance becomes text here, so a later change shows only with new settings.
  Text = std::to_string(Currency::CurrencyManager::GetBalance(_currencyType));
}

void CurrencyCollectionButton::SetSettings(const Settings& _settings) {
  CollectionButton::SetSettings(_settings);
  if (const auto* settings = dynamic_cast<const CurrencyButtonSettings*>(&_settings)) {
    currencyType = settings->CurrencyType;
  } else {
    Logger::LogError("CurrencyCollectionButton: Wrong type of settings detected");
  }
}

}  // namespace Prototypes::Equipment
