/*
 * Counts purchases in the save in two ways: today's counts of the limited items in one shared
 * list, and a lifetime JSON record under a key of its own for each item. Reading or raising a
 * daily count first checks for a new day, so that an old list is cleared before it is used.
 */
#include "game/menu/shop/catalogue/purchase_records.h"

#include "game/framework/save/save_manager.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Prototypes::Shop {
namespace {

struct DailyCount {
  size_t index;  // Past the end when the item has no entry yet.
  std::optional<int> amount;
};

// A malformed entry is logged and skipped but keeps its place in the list. An item without an
// entry has the amount 0, while one whose count cannot be parsed has no amount.
DailyCount FindCount(const std::vector<std::string>& _entries, const std::string& _identifier) {
  for (size_t i = 0; i < _entries.size(); ++i) {
    const std::vector<std::string> pair = platform::Split(_entries[i], "~");
    if (pair.size() != 2) {
      Logger::LogError(fmt::format("Todays purchase data not separated correctly, amount:  {}", pair.size()));
    } else if (pair[0] == _identifier) {
      const std::optional<int> amount = platform::ParseInt(pair[1]);
      if (!amount) Logger::LogError("Can't parse amount of today purchased product to int " + pair[1]);
      return {i, amount};
    }
  }
  return {_entries.size(), 0};
}

}  // namespace

std::optional<int> TodayProductPurchases::TryGetProductPurchasesAmount(const std::string& _identifier) const {
  TryDetectNextDay();
  return FindCount(SaveManager::GetStringsArray(PURCHASED_PRODUCTS_SAVE_KEY), _identifier).amount;
}

void TodayProductPurchases::ProductPurchased(const std::string& _identifier) const {
  TryDetectNextDay();
  std::vector<std::string> entries = SaveManager::GetStringsArray(PURCHASED_PRODUCTS_SAVE_KEY);
  const auto [index, amount] = FindCount(entries, _identifier);
  // An unreadable count is left as it stands, since starting again from 1 would open the daily
  // limit anew.
  if (!amount) return;
  // On a first purchase the index equals the old size, so it points at the slot added here. The
  // sum below is done in long long, which keeps the largest int from overflowing.
  if (index == entries.size()) entries.emplace_back();
  entries[index] = fmt::format("{}~{}", _identifier, *amount + 1LL);
  SaveManager::SetStringsArray(PURCHASED_PRODUCTS_SAVE_KEY, entries);
}

void TodayProductPurchases::TryDetectNextDay() const {
  if (nextDayDetector.TryDetectNextDay()) SaveManager::ClearKey(PURCHASED_PRODUCTS_SAVE_KEY);
}

void PurchasesRegistry::RecordPurchase(const std::string& _identifier) const {
  const std::string key = std::string(SAVE_KEY) + _identifier;
  // A first purchase starts from a count of 0 and is saved as 1.
  PurchaseSave record = SaveManager::TryGetClassFromJson<PurchaseSave>(key).value_or(PurchaseSave{_identifier});
  ++record.PurchasesAmount;
  SaveManager::SetClassAsJson(key, record);
}

}  // namespace Prototypes::Shop
