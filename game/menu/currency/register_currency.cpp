/*
 * Registers the currency data, the manager and the currency bar with the type registry in one
 * call.
 */
#include "game/menu/currency/register_currency.h"

#include "engine/content/type_registry.h"
#include "game/menu/currency/currency_bar.h"
#include "game/menu/currency/currency_manager.h"

namespace Prototypes::Currency {

void RegisterCurrency() { RegisterTypes<CurrencyDataHolder, CurrencyManager, CurrencyBar>(); }

}  // namespace Prototypes::Currency
