#pragma once

#include "game/meta/kingdom/houses/kingdom_house.h"
#include "game/meta/kingdom/shops/kingdom_shop.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Kingdom {

// A house that opens a shop. What it sells is in its data.
class KingdomShopHouse : public KingdomHouse {
 public:
  void OpenHouse() override { shop->Open(platform::EnumName(GetHouseName()), GetData()); }
  void CloseHouse() override { shop->Close(); }

  KingdomShop& GetShop() const { return *shop; }

 private:
  Ref<KingdomShop> shop;
  BOOST_DESCRIBE_CLASS(KingdomShopHouse, (KingdomHouse), (), (), (shop))
};

}  // namespace Prototypes::Kingdom
