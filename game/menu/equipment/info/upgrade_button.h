#pragma once

#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Equipment {

// Offers an item's next level. When that cannot be had it is dimmed and sounds different, but still reports the press,
// so that the player can be told why.
class UpgradeButton : public ButtonBase {
 public:
  void SetData(EquipmentPtr _data);

 private:
  void ButtonClicked() override;
  bool CanLevelUp() const;

  AudioEvent maxSFX;
  Ref<Label> upgradeText;
  Ref<Label> maxLevelText;
  Color notEnoughColor;
  EquipmentPtr m_data;
  BOOST_DESCRIBE_CLASS(UpgradeButton, (ButtonBase), (), (), (maxSFX, upgradeText, maxLevelText, notEnoughColor))
};

}  // namespace Prototypes::Equipment
