#pragma once

#include <vector>

#include "game/framework/animation/tween_holder.h"
#include "game/framework/pools/objects_pooler.h"
#include "game/framework/prices/price_data.h"
#include "game/framework/ui/sizing/product_description.h"

namespace Prototypes::Equipment {

// One price of a level-up. Its text takes a warning colour while the player cannot pay it.
class PriceDescription : public ProductDescription {
 public:
  const PriceData& GetPriceData() const { return priceData; }
  void SetPriceData(const PriceData& _priceData);

  // Flashes red.
  void PlayNotEnoughAnimation();

 private:
  void UpdateTextColor();

  Color notEnoughTextColor;
  TweenHolder textColorAnimHolder;
  PriceData priceData;
  BOOST_DESCRIBE_CLASS(PriceDescription, (ProductDescription), (), (), (notEnoughTextColor))
};

// Keeps one row for each price of an item's next level, each against the player's balance.
class PriceSpawner {
 public:
  PriceSpawner(Ref<PriceDescription> _prefab, Ref<Transform> _elementsParent)
      : elementsParent(_elementsParent), pooler(_prefab, _elementsParent) {}

  // Without prices the whole area is hidden.
  void SetPrices(const std::vector<PriceData>& _prices);
  void FlashUnpayablePrices() const;

 private:
  Ref<Transform> elementsParent;
  ObjectsPooler<PriceDescription> pooler;
};

}  // namespace Prototypes::Equipment
