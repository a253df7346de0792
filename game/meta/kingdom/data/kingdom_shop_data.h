#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/kingdom/data/kingdom_house_data.h"

namespace Prototypes::Kingdom {

// Something that a kingdom shop sells once.
class KingdomShopProductData {
 public:
  virtual ~KingdomShopProductData() = default;

  virtual StageType GetUnlockStageType() const = 0;
  virtual const PriceData& GetPrice() const = 0;
  virtual Sprite GetIcon() const = 0;
  virtual const std::string& GetTitle() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual void CopyTo(KingdomShopProductData& _copy) const { _copy.inspectorName = inspectorName; }

 private:
  std::string inspectorName;  // A label for authors.
  BOOST_DESCRIBE_CLASS(KingdomShopProductData, (), (), (), (inspectorName))
};

// A house that sells a chain of products: each can be bought once, after the one before it, when its stage is unlocked.
// The save holds the indices of the bought ones, so a published chain may only grow at its end.
class KingdomShopData : public KingdomHouseData {
 public:
  using Products = std::vector<std::shared_ptr<KingdomShopProductData>>;

  virtual Products GetProducts() const = 0;

  const std::string& GetProductTitle() const { return productTitle; }
  const std::string& GetUnlockedProductTitle() const { return unlockedProductTitle; }
  Ref<Object> GetProductButtonPrefab() const { return productButtonPrefab; }

  std::string GetProdcutsSaveKey() const { return "kingdom_shop_products_save_" + uniqueIdentifier; }
  bool IsProductPurchased(int _index) const;
  void ProductPurchased(int _index) const;

  bool ContainsNotPurchasedProducts() const;
  // Also whether its price can be paid now.
  bool CanPurchaseNextProduct() const;

 private:
  static std::vector<int> ConvertStringListToInt(const std::vector<std::string>& _texts);

  std::string uniqueIdentifier;
  std::string productTitle;
  std::string unlockedProductTitle;
  Ref<Object> productButtonPrefab;
  BOOST_DESCRIBE_CLASS(KingdomShopData, (KingdomHouseData), (), (),
                       (uniqueIdentifier, productTitle, unlockedProductTitle, productButtonPrefab))
};

}  // namespace Prototypes::Kingdom
