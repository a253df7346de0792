#pragma once

namespace Prototypes::Currency {

void RegisterCurrency();

}  // namespace Prototypes::Currency
