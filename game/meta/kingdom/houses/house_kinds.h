/*
 * Ties each house class to one HouseName, the key by which KingdomController finds the house's
 * data and its saved state. The base class settles how a house opens and closes: three are shop
 * houses and five are generator houses. Two houses with the same name would share one saved state.
 */
#pragma once

#include "game/meta/kingdom/generators/kingdom_generator_house.h"
#include "game/meta/kingdom/shops/kingdom_shop_house.h"

// The eight houses. Each only says which one it is.
namespace Prototypes::Kingdom {

struct KingdomChurch : KingdomShopHouse {
  HouseName GetHouseName() const override { return HouseName::Church; }
  BOOST_DESCRIBE_CLASS(KingdomChurch, (KingdomShopHouse), (), (), ())
};

struct KingdomDojo : KingdomShopHouse {
  // The name in the enum differs from that of the class. Data and save go by the value returned
  // here, so another value would tie the house to another record.
  HouseName GetHouseName() const override { return HouseName::Sensei; }
  BOOST_DESCRIBE_CLASS(KingdomDojo, (KingdomShopHouse), (), (), ())
};

struct KingdomHospital : KingdomShopHouse {
  // Here too the enum's name, not the class's, is the one to search the data for.
  HouseName GetHouseName() const override { return HouseName::Laboratory; }
  BOOST_DESCRIBE_CLASS(KingdomHospital, (KingdomShopHouse), (), (), ())
};

struct KingdomFoodMarket : KingdomGeneratorHouse {
  HouseName GetHouseName() const override { return HouseName::FoodMarket; }
  BOOST_DESCRIBE_CLASS(KingdomFoodMarket, (KingdomGeneratorHouse), (), (), ())
};

struct KingdomBlacksmith : KingdomGeneratorHouse {
  HouseName GetHouseName() const override { return HouseName::Blacksmith; }
  BOOST_DESCRIBE_CLASS(KingdomBlacksmith, (KingdomGeneratorHouse), (), (), ())
};

struct KingdomFisherman : KingdomGeneratorHouse {
  HouseName GetHouseName() const override { return HouseName::Fisherman; }
  BOOST_DESCRIBE_CLASS(KingdomFisherman, (KingdomGeneratorHouse), (), (), ())
};

struct KingdomSanctuary : KingdomGeneratorHouse {
  HouseName GetHouseName() const override { return HouseName::Sanctuary; }
  BOOST_DESCRIBE_CLASS(KingdomSanctuary, (KingdomGeneratorHouse), (), (), ())
};

struct KingdomAuthorsDen : KingdomGeneratorHouse {
  HouseName GetHouseName() const override { return HouseName::AuthorsDen; }
  BOOST_DESCRIBE_CLASS(KingdomAuthorsDen, (KingdomGeneratorHouse), (), (), ())
};

}  // namespace Prototypes::Kingdom
