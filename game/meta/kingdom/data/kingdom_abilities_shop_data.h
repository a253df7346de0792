/*
 * Lets a kingdom shop sell abilities. A product stores its own price and stage but takes its icon,
 * title and description from the linked ability, so the two cannot drift apart. Purchases are
 * tracked by the base shop through a product's position in the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/combat/abilities/ability_data.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"

namespace Prototypes::Kingdom {

// An ability that, once bought, joins the level-up offers of every run.
class KingdomAbilityProductData : public KingdomShopProductData {
 public:
  StageType GetUnlockStageType() const override { return unlockStageType; }
  const PriceData& GetPrice() const override { return price; }
  // This getter and the two below dereference the ability, so it must be set before a product is
  // shown.
  Sprite GetIcon() const override { return abilityData->GetIcon(); }
  const std::string& GetTitle() const override { return abilityData->GetTitle(); }
  const std::string& GetDescription() const override { return abilityData->GetDescription(); }
  const std::shared_ptr<Duvodoved::Gameplay::AbilityData>& GetAbilityData() const { return abilityData; }

 private:
  PriceData price;
  StageType unlockStageType{};
  std::shared_ptr<Duvodoved::Gameplay::AbilityData> abilityData;
  BOOST_DESCRIBE_CLASS(KingdomAbilityProductData, (KingdomShopProductData), (), (),
                       (price, unlockStageType, abilityData))
};

// A shop of abilities.
class KingdomAbilitiesShopData : public KingdomShopData {
 public:
  // Makes a new list of base pointers to the same product objects, in the same order, so an index
  // means the same product here and in GetAbilityProducts.
  Products GetProducts() const override { return {abilityProducts.begin(), abilityProducts.end()}; }
  const std::vector<std::shared_ptr<KingdomAbilityProductData>>& GetAbilityProducts() const { return abilityProducts; }

 private:
  std::vector<std::shared_ptr<KingdomAbilityProductData>> abilityProducts;
  BOOST_DESCRIBE_CLASS(KingdomAbilitiesShopData, (KingdomShopData), (), (), (abilityProducts))
};

}  // namespace Prototypes::Kingdom
