#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/prices/price_data.h"
#include "game/framework/ui/sizing/product_description.h"
#include "game/menu/stages/stage_type.h"

namespace Prototypes::Kingdom {

// The names go into save keys, analytics and the shops' titles.
BOOST_DEFINE_ENUM_CLASS(HouseName, Church, Sensei, Laboratory, FoodMarket, Blacksmith, Fisherman, Sanctuary, AuthorsDen)

// Saved as its number. It only ever moves forwards.
BOOST_DEFINE_ENUM_CLASS(HouseState, Destroyed, VillagerUnlocked, Restored)

// Someone who is freed in a run and then moves into a house of the kingdom.
class KingdomVillagerData : public DataAsset {
 public:
  const std::string& GetVillagerName() const { return villagerName; }
  Sprite GetKingdomVillagerSprite() const { return kingdomVillagerSprite; }
  Sprite GetGameplayVillagerSprite() const { return gameplayVillagerSprite; }

 private:
  std::string villagerName;
  Sprite kingdomVillagerSprite;
  Sprite gameplayVillagerSprite;
  BOOST_DESCRIBE_CLASS(KingdomVillagerData, (DataAsset), (), (),
                       (villagerName, kingdomVillagerSprite, gameplayVillagerSprite))
};

// What the popup that offers to restore a house shows.
struct KingdomHouseInfo {
  std::string DescriptionInTitle;
  Sprite Icon;
  PriceData Price;
  std::vector<ProductDescriptionData> HouseDescription;
  BOOST_DESCRIBE_CLASS(KingdomHouseInfo, (), (DescriptionInTitle, Icon, Price, HouseDescription), (), ())
};

// One house of the kingdom: the stage whose completion brings its villager, and what restoring it costs.
class KingdomHouseData : public DataAsset {
 public:
  HouseName GetHouseName() const { return houseName; }
  StageType GetRequiredStageToComplete() const { return requiredStageToComplete; }
  const KingdomHouseInfo& GetHouseInfo() const { return houseInfo; }
  const std::shared_ptr<KingdomVillagerData>& GetVillagerData() const { return villagerData; }

 private:
  HouseName houseName{};
  StageType requiredStageToComplete{};
  KingdomHouseInfo houseInfo;
  std::shared_ptr<KingdomVillagerData> villagerData;
  BOOST_DESCRIBE_CLASS(KingdomHouseData, (DataAsset), (), (),
                       (houseName, requiredStageToComplete, houseInfo, villagerData))
};

}  // namespace Prototypes::Kingdom
