/*
 * Fills a product line, leaving the fitting of icon and label to UIUtility.
 */
#include "game/framework/ui/sizing/product_description.h"

#include "engine/ui/image.h"
#include "game/framework/ui/sizing/ui_utility.h"

namespace Prototypes {

void ProductDescription::SetProductDescription(const ProductDescriptionData& _productDescriptionData) {
  SetIcon(_productDescriptionData.Icon, _productDescriptionData.IconPreferedResolution);
  UIUtility::SetTextWithPreferedWidth(_productDescriptionData.Description, *description);
}

void ProductDescription::SetIcon(Sprite _image, Vec2 _preferedResolution) {
  // Comes before the early return, so that a reused line hides its old icon when the new product
  // has none, and shows it again when one has.
  icon->GetObject().SetActive(static_cast<bool>(_image));
  if (!_image) return;
  icon->SetSprite(_image);
  UIUtility::SetImageSizePreservingAspect(*icon, _preferedResolution.x, _preferedResolution.y);
}

}  // namespace Prototypes
