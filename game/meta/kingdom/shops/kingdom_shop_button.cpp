/*
 * Takes the state of one link in a single call and works out its look and its badge from it. The
 * purchase flags come from the caller, so a button does not ask its neighbours, while the stage is
 * looked up here. Colours are worked out only in that call, so the data must be set again after a
 * purchase.
 */
#include "game/meta/kingdom/shops/kingdom_shop_button.h"

#include "game/framework/prices/purchaser.h"
#include "game/menu/stages/stage_saver.h"
#include "game/meta/notifications/notification_sign_spawner.h"

namespace Prototypes::Kingdom {

void KingdomShopButton::SetData(int _arrayIndex, std::shared_ptr<KingdomShopProductData> _productData,
                                bool _isPurchased, bool _isPreviousAbilityPurchased, bool _isNextAbilityPurchased,
                                bool _isLastButton) {
  arrayIndex = _arrayIndex;
  productData = std::move(_productData);
  isPurchased = _isPurchased;
  isPreviousShopButtonPurchased = _isPreviousAbilityPurchased;
  isNextAbilityPurchased = _isNextAbilityPurchased;
  // Needs the product data set above, from which the required stage is read.
  isRequiredStageUnlocked = StageSaver::IsStageUnlocked(GetRequiredStageType());

  iconRenderer->SetSprite(productData->GetIcon());
  pathRenderer->SetEnabled(!_isLastButton);
  requiredStageText->GetObject().SetActive(!isRequiredStageUnlocked);
  requiredStageText->SetText(std::to_string(StageSaver::GetStageIndex(GetRequiredStageType())));
  UpdateColors();

  // The price affects only the badge; a product that is next in line but too dear keeps the colour
  // of one that can be unlocked.
  const bool canBuy = IsUnlockAllowed() && Purchaser::CanPurchase(productData->GetPrice());
  Notifications::NotificationSignSpawner::Of(GetObject()).SetSignState(canBuy, GetTransform());
}

void KingdomShopButton::UpdateColors() const {
  const Color& color = isPurchased ? purchasedColor : IsUnlockAllowed() ? canUnlockColor : lockedColor;
  GetButton()->GetComponent<Image>()->SetColor(color);
  SetCustomUnlockedAllowedFrameColor(Color::WHITE, IsUnlockAllowed());
  // The path needs both its ends bought: with only the first of two products bought, it keeps the
  // locked colour.
  SetCustomPathColor(isPurchased && isNextAbilityPurchased ? purchasedPathColor : lockedPathColor);
}

void KingdomShopButton::SetCustomUnlockedAllowedFrameColor(const Color& _color, bool _enabled) const {
  unlockAllowedFrame->SetColor(_color);
  unlockAllowedFrame->SetEnabled(_enabled);
}

}  // namespace Prototypes::Kingdom
