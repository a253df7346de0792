/*
 * Keeps a shop's purchases as a saved list of product indices and works out from it what is bought
 * and what can be bought next.
 */
#include "game/meta/kingdom/data/kingdom_shop_data.h"

#include "game/framework/prices/purchaser.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "platform/text/numbers.h"

namespace Prototypes::Kingdom {

bool KingdomShopData::IsProductPurchased(int _index) const {
  const std::vector<int> bought = ConvertStringListToInt(SaveManager::GetStringsArray(GetProdcutsSaveKey()));
  return std::ranges::find(bought, _index) != bought.end();
}

// Only records the index; it neither takes the price nor checks the order of the chain.
void KingdomShopData::ProductPurchased(int _index) const {
  SaveManager::AddStringToArray(GetProdcutsSaveKey(), std::to_string(_index));
}

// Ignores stage and price. A shop without products gives false.
bool KingdomShopData::ContainsNotPurchasedProducts() const {
  const int count = static_cast<int>(GetProducts().size());
  for (int i = 0; i < count; ++i) {
    if (!IsProductPurchased(i)) return true;
  }
  return false;
}

bool KingdomShopData::CanPurchaseNextProduct() const {
  const Products products = GetProducts();
  for (int i = 0; i < std::ssize(products); ++i) {
    // Skips what is bought and what still waits for its predecessor. With 0 and 1 bought out of
    // four, only 2 is tested. The test for i > 0 keeps the first product from looking up index -1.
    if (IsProductPurchased(i) || (i > 0 && !IsProductPurchased(i - 1))) continue;
    const KingdomShopProductData& product = *products[i];
    if (StageSaver::IsStageUnlocked(product.GetUnlockStageType()) && Purchaser::CanPurchase(product.GetPrice())) {
      return true;
    }
  }
  return false;
}

std::vector<int> KingdomShopData::ConvertStringListToInt(const std::vector<std::string>& _texts) {
  std::vector<int> numbers;
  for (const std::string& text : _texts) {
    // Entries that are not numbers are left out without a log.
    if (const auto number = platform::ParseInt(text)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace Prototypes::Kingdom
