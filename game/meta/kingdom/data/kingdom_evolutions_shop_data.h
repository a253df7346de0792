#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/menu/equipment/items/stats_value_data.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"

namespace Prototypes::Kingdom {

// A lasting boost of the hero's stats.
class KingdomEvolutionsProductData : public KingdomShopProductData {
 public:
  StageType GetUnlockStageType() const override { return unlockStageType; }
  const PriceData& GetPrice() const override { return priceData; }
  Sprite GetIcon() const override { return icon; }
  const std::string& GetTitle() const override { return title; }
  const std::string& GetDescription() const override { return description; }
  const std::vector<StatsValueData>& GetStatsData() const { return statsData; }

  KingdomEvolutionsProductData& SetPrice(const PriceData& _priceData);
  KingdomEvolutionsProductData& SetUnlockStageType(StageType _stageType);
  // Without the price and the stage, which belong to its place in a shop.
  std::shared_ptr<KingdomEvolutionsProductData> GetCopy() const;

 private:
  Sprite icon;
  std::string title;
  std::string description;
  std::vector<StatsValueData> statsData;
  PriceData priceData;
  StageType unlockStageType{};
  BOOST_DESCRIBE_CLASS(KingdomEvolutionsProductData, (KingdomShopProductData), (), (),
                       (icon, title, description, statsData, priceData, unlockStageType))
};

// A boost in a file of its own, so that it can stand at several places of a chain.
class KingdomEvolutionsProductDataHolder : public DataAsset {
 public:
  std::shared_ptr<KingdomEvolutionsProductData> GetProductDataCopy() const { return productData.GetCopy(); }

 private:
  KingdomEvolutionsProductData productData;
  BOOST_DESCRIBE_CLASS(KingdomEvolutionsProductDataHolder, (DataAsset), (), (), (productData))
};

// A shop of stat boosts. Each call for its products makes new copies.
class KingdomEvolutionsShopData : public KingdomShopData {
 public:
  struct ProductDataWithUnlockRequirements {
    // The boost, with this place's price and stage.
    std::shared_ptr<KingdomEvolutionsProductData> GetProductData() const;

    std::string inspectorName;
    std::shared_ptr<KingdomEvolutionsProductDataHolder> productData;
    StageType requiredStage{};
    PriceData priceData;
    BOOST_DESCRIBE_CLASS(ProductDataWithUnlockRequirements, (), (inspectorName, productData, requiredStage, priceData),
                         (), ())
  };

  Products GetProducts() const override;
  std::vector<std::shared_ptr<KingdomEvolutionsProductData>> GetEvolutionProducts() const;

 private:
  std::vector<ProductDataWithUnlockRequirements> productsDataWithUnlockRequirements;
  BOOST_DESCRIBE_CLASS(KingdomEvolutionsShopData, (KingdomShopData), (), (), (productsDataWithUnlockRequirements))
};

}  // namespace Prototypes::Kingdom
