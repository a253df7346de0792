/*
 * Sets the button's look once in SetData, but checks again whether the level can be had at each
 * press. The sound therefore follows the current state, while the tint may lag behind until the
 * next SetData.
 */
#include "game/menu/equipment/info/upgrade_button.h"

#include "game/framework/audio/audio_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Equipment {

void UpgradeButton::SetData(EquipmentPtr _data) {
  m_data = std::move(_data);
  const bool isAtCap = EquipmentManager::Instance()->IsMaxLevelEquipment(*m_data);
  maxLevelText->GetObject().SetActive(isAtCap);
  upgradeText->GetObject().SetActive(!isAtCap);
  GetComponent<Image>()->SetColor(CanLevelUp() ? Color::WHITE : notEnoughColor);
}

void UpgradeButton::ButtonClicked() {
  AudioManager::PostEvent(CanLevelUp() ? clickSFX : maxSFX);
  InvokeOnClick();
}

// The null check covers a press that comes before an item was set.
bool UpgradeButton::CanLevelUp() const { return m_data && EquipmentManager::Instance()->CanLevelUpEquipment(*m_data); }

}  // namespace Prototypes::Equipment
