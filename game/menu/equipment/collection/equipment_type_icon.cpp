/*
 * Draws an item's badge in two steps: one overload looks up the slot's icon and the rarity's
 * colour, and the other puts them on the images.
 */
#include "game/menu/equipment/collection/equipment_type_icon.h"

#include "engine/ui/image.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Equipment {

void EquipmentTypeIcon::Show(const EquipmentData& _item) {
  const EquipmentManager& inventory = *EquipmentManager::Instance();
  Show(inventory.GetEquipmentTypeIconsSettings().GetEquipmentTypeIcon(_item.GetSlotType()),
       inventory.GetRaritySettings().GetRarityColor(_item.GetRarity()));
}

void EquipmentTypeIcon::Show(Sprite _typeIcon, Color _rarityColor) {
  GetObject().SetActive(true);
  typeIconRenderer->SetSprite(_typeIcon);
  UIUtility::SetImageSizePreservingAspect(*typeIconRenderer, preferedIconResolution.x, preferedIconResolution.y);
  // Each channel drops by 0.05, so 0.80 becomes 0.75, while 0.03 is clamped to 0. Alpha stays as
  // it was, and the colour is a by-value parameter, so the caller's own is untouched.
  for (float* channel : {&_rarityColor.r, &_rarityColor.g, &_rarityColor.b}) {
    *channel = Clamp01(*channel + BACKGROUND_COLOR_MODIFICATION);
  }
  backgroundRenderer->SetColor(_rarityColor);
}

}  // namespace Prototypes::Equipment
