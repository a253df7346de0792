#pragma once

#include <memory>

#include "game/framework/ui/buttons/button_base.h"
#include "game/meta/kingdom/data/kingdom_shop_data.h"

namespace Prototypes::Kingdom {

// One link of a shop's chain, coloured as bought, next in line or locked, with the path to the link after it. It wears
// a badge while it can be bought.
class KingdomShopButton : public ButtonBase {
 public:
  void SetData(int _arrayIndex, std::shared_ptr<KingdomShopProductData> _productData, bool _isPurchased,
               bool _isPreviousAbilityPurchased, bool _isNextAbilityPurchased, bool _isLastButton);

  UiTransform& GetRect() const { return *rect; }
  const std::shared_ptr<KingdomShopProductData>& GetProductData() const { return productData; }
  int GetArrayIndex() const { return arrayIndex; }
  StageType GetRequiredStageType() const { return productData->GetUnlockStageType(); }

  bool IsPurchased() const { return isPurchased; }
  bool IsRequiredStageUnlocked() const { return isRequiredStageUnlocked; }
  bool IsPreviousShopButtonPurchased() const { return isPreviousShopButtonPurchased; }
  // Whatever its price.
  bool IsUnlockAllowed() const { return !isPurchased && isRequiredStageUnlocked && isPreviousShopButtonPurchased; }

  // Both last until the data is next set.
  void SetCustomUnlockedAllowedFrameColor(const Color& _color, bool _enabled) const;
  void SetCustomPathColor(const Color& _color) const { pathRenderer->SetColor(_color); }

 private:
  void UpdateColors() const;

  Ref<UiTransform> rect;
  Ref<Image> iconRenderer;
  Ref<Image> pathRenderer;
  Ref<Image> unlockAllowedFrame;
  Ref<Label> requiredStageText;
  Color purchasedColor;
  Color canUnlockColor;
  Color lockedColor;
  Color purchasedPathColor;
  Color lockedPathColor;

  std::shared_ptr<KingdomShopProductData> productData;
  int arrayIndex = 0;
  bool isPurchased = false;
  bool isRequiredStageUnlocked = false;
  bool isPreviousShopButtonPurchased = false;
  bool isNextAbilityPurchased = false;
  BOOST_DESCRIBE_CLASS(KingdomShopButton, (ButtonBase), (), (),
                       (rect, iconRenderer, pathRenderer, unlockAllowedFrame, requiredStageText, purchasedColor,
                        canUnlockColor, lockedColor, purchasedPathColor, lockedPathColor))
};

}  // namespace Prototypes::Kingdom
