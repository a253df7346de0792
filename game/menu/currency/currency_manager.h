#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/core/singleton.h"
#include "game/framework/prices/price_data.h"

namespace Prototypes::Currency {

// How a currency is shown to the player.
struct CurrencyData {
  std::string title;
  CurrencyType currencyType = CurrencyType::Coins;
  Sprite icon;
  std::string description;
  BOOST_DESCRIBE_CLASS(CurrencyData, (), (title, currencyType, icon, description), (), ())
};

// The names, icons and descriptions of the currencies, one entry each.
class CurrencyDataHolder : public DataAsset {
 public:
  // Null, with an error, for a currency that is not listed.
  const CurrencyData* GetDataByType(CurrencyType _type) const;
  Sprite GetCurrencyIcon(CurrencyType _type) const;

 private:
  std::vector<CurrencyData> currencyData;
  BOOST_DESCRIBE_CLASS(CurrencyDataHolder, (DataAsset), (), (), (currencyData))
};

// The player's wallet. The balances live only in the save; the manager itself is needed just for the icons and texts.
class CurrencyManager : public Singleton<CurrencyManager> {
 public:
  static constexpr std::string_view CURRENCY_SAVE_KEY = "currency_save_key_";

  static int GetBalance(CurrencyType _type);
  // Stops at the limits of an int.
  static void AddCurrency(CurrencyType _type, int _amount);
  // Ignores the amount's sign, and takes no more than there is.
  static void RemoveCurrency(CurrencyType _type, int _amount);

  // Without OnCurrencyChanged.
  static void SaveCurrencyAmount(CurrencyType _type, int _amount);
  static std::string GetCurrencySaveKey(CurrencyType _type);

  static Sprite GetCurrencyIcon(CurrencyType _type) { return Instance()->dataHolder->GetCurrencyIcon(_type); }
  static const CurrencyData* GetCurrencyData(CurrencyType _type) {
    return Instance()->dataHolder->GetDataByType(_type);
  }

  // With the new balance.
  static inline Event<CurrencyType, int> OnCurrencyChanged;

 private:
  std::shared_ptr<CurrencyDataHolder> dataHolder;
  BOOST_DESCRIBE_CLASS(CurrencyManager, (Singleton), (), (), (dataHolder))
};

}  // namespace Prototypes::Currency
