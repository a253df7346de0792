/*
 * Reads and writes each currency's balance as an int in the save, and finds icons and texts in a
 * list. RemoveCurrency turns its amount into a negative addition, so both ways of changing a
 * balance share the clamp, the write and the event that follows it.
 */
#include "game/menu/currency/currency_manager.h"

#include <limits>

#include "game/framework/save/save_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Currency {

const CurrencyData* CurrencyDataHolder::GetDataByType(CurrencyType _type) const {
  const auto found = std::ranges::find(currencyData, _type, &CurrencyData::currencyType);
  if (found != currencyData.end()) return &*found;
  Log::Error("Currency data type not found");
  return nullptr;
}

Sprite CurrencyDataHolder::GetCurrencyIcon(CurrencyType _type) const {
  const auto found = std::ranges::find(currencyData, _type, &CurrencyData::currencyType);
  return found == currencyData.end() ? Sprite() : found->icon;
}

int CurrencyManager::GetBalance(CurrencyType _type) { return SaveManager::GetInt(GetCurrencySaveKey(_type)); }

void CurrencyManager::AddCurrency(CurrencyType _type, int _amount) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{GetBalance(_type)} + _amount;
  // The sum is made in 64 bits, so it can't overflow before the clamp: 2147483647 + 1 is stored as
  // 2147483647.
  const int balance = static_cast<int>(std::clamp<std::int64_t>(sum, -Limits::max(), Limits::max()));
  SaveCurrencyAmount(_type, balance);
  OnCurrencyChanged.Raise(_type, balance);
}

void CurrencyManager::RemoveCurrency(CurrencyType _type, int _amount) {
  // With a balance of 30, an amount of -50 becomes 50 and is cut to 30, which leaves 0. Widening
  // comes before abs because the lowest int has no positive counterpart in an int.
  const std::int64_t removed = std::min<std::int64_t>(std::abs(std::int64_t{_amount}), GetBalance(_type));
  AddCurrency(_type, static_cast<int>(-removed));
}

void CurrencyManager::SaveCurrencyAmount(CurrencyType _type, int _amount) {
  SaveManager::SetInt(GetCurrencySaveKey(_type), _amount);
}

std::string CurrencyManager::GetCurrencySaveKey(CurrencyType _type) {
  return std::string(CURRENCY_SAVE_KEY) + platform::EnumName(_type);
}

}  // namespace Prototypes::Currency
