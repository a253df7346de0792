/*
 * Fills one reward row with icon, frame, amount and badge. Rows are pooled, so every part is set
 * on each call and nothing of the last reward remains.
 */
#include "game/menu/popups/rewards_popup_item.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "platform/text/numbers.h"

namespace Prototypes::MainMenu {

namespace {

// "25" stays as it is, "0" gives an empty text, and a text that is no number passes through
// unchanged.
std::string FormatAmount(const std::string& _text) {
  const std::optional<int> amount = platform::ParseInt(_text);
  if (!amount) return _text;
  return *amount > 0 ? std::to_string(*amount) : "";
}

}  // namespace

void RewardsPopupItem::SetData(const RewardData& _reward) {
  // Read before the first change, as the image may hold a custom frame by the next call.
  if (!defaultFrameSprite) defaultFrameSprite = frameRenderer->GetSprite();
  iconRenderer->SetSprite(_reward.Icon);
  UIUtility::SetImageSizePreservingAspect(*iconRenderer, iconPreferedResolution.x, iconPreferedResolution.y);
  frameRenderer->SetSprite(_reward.CustomFrameIcon ? _reward.CustomFrameIcon : *defaultFrameSprite);
  amountText->SetText(FormatAmount(_reward.Text));

  const auto* equipment = dynamic_cast<const EquipmentRewardData*>(&_reward);
  if (equipment && equipment->EquipmentData) {
    equipmentTypeIcon->Show(*equipment->EquipmentData);
  } else {
    equipmentTypeIcon->Hide();
  }
}

}  // namespace Prototypes::MainMenu
