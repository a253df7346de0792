/*
 * Builds a shop's products on demand from shared boosts. Each place in the chain copies its boost
 * and sets its own price and stage on the copy, so places that share a boost do not overwrite each
 * other.
 */
#include "game/meta/kingdom/data/kingdom_evolutions_shop_data.h"

namespace Prototypes::Kingdom {

KingdomEvolutionsProductData& KingdomEvolutionsProductData::SetPrice(const PriceData& _priceData) {
  priceData = _priceData;
  return *this;
}

KingdomEvolutionsProductData& KingdomEvolutionsProductData::SetUnlockStageType(StageType _stageType) {
  unlockStageType = _stageType;
  return *this;
}

std::shared_ptr<KingdomEvolutionsProductData> KingdomEvolutionsProductData::GetCopy() const {
  auto copy = std::make_shared<KingdomEvolutionsProductData>();
  // Carries over the base class's label, which is private there. The fields below are copied by
  // hand, so a new field must be added here or the copies will lack it.
  CopyTo(*copy);
  copy->icon = icon;
  copy->title = title;
  copy->description = description;
  copy->statsData = statsData;
  return copy;
}

std::shared_ptr<KingdomEvolutionsProductData>
KingdomEvolutionsShopData::ProductDataWithUnlockRequirements::GetProductData() const {
  auto product = productData->GetProductDataCopy();
  product->SetPrice(priceData).SetUnlockStageType(requiredStage);
  return product;
}

KingdomShopData::Products KingdomEvolutionsShopData::GetProducts() const {
  // Kept in a local because each call builds a new vector, and both iterators must come from the
  // same one.
  const auto products = GetEvolutionProducts();
  return {products.begin(), products.end()};
}

std::vector<std::shared_ptr<KingdomEvolutionsProductData>> KingdomEvolutionsShopData::GetEvolutionProducts() const {
  std::vector<std::shared_ptr<KingdomEvolutionsProductData>> products;
  for (const auto& entry : productsDataWithUnlockRequirements) products.push_back(entry.GetProductData());
  return products;
}

}  // namespace Prototypes::Kingdom
