#include "game/menu/register_menu.h"

#include "game/menu/currency/register_currency.h"

namespace Prototypes {

void RegisterMenu() { Currency::RegisterCurrency(); }

}  // namespace Prototypes
