#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Prototypes {

// Blueprint_Unknown is a placeholder, which whoever gives a reward turns into one of the four real kinds.
BOOST_DEFINE_ENUM_CLASS(CurrencyType, Coins, Premium, Blueprint_Unknown, Blueprint_Weapon, Blueprint_Armor,
                        Blueprint_Boots, Blueprint_Gloves, Energy)

BOOST_DEFINE_ENUM_CLASS(PriceType, Free, Currency, Ads)

// One thing that the player gives in exchange: nothing, an amount of a currency, or watching an ad to its end.
struct PriceData {
  Prototypes::PriceType PriceType = Prototypes::PriceType::Free;
  CurrencyType Currency = CurrencyType::Coins;
  int PriceAmount = 0;
  // What analytics calls the ad.
  std::string adIdentifier;

  bool operator==(const PriceData&) const = default;
  BOOST_DESCRIBE_CLASS(PriceData, (), (PriceType, Currency, PriceAmount, adIdentifier), (), ())
};

}  // namespace Prototypes
