/*
 * Gives the player a new item and builds the record that shows it. The manager makes the item
 * before its identifier goes into the collection, and the record then takes its icon from the
 * definition and its frame from the rarity.
 */
#include "game/menu/rewards/reward_data.h"

#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes {

using Equipment::EquipmentManager;

std::shared_ptr<EquipmentRewardData> EquipmentRewardData::GiveNewItem(
    const Equipment::ConstantEquipmentData& _definition, Equipment::Rarity _rarity) {
  auto item = EquipmentManager::Instance()->CreateNewEquipmentData(_definition.GetUniqueIdentifier(), _rarity, 1);
  if (!item) return nullptr;
  EquipmentManager::Instance()->AddEquipmentToCollection(item->UniqueEquipmentData);
  return std::make_shared<EquipmentRewardData>(std::move(item));
}

// The item is read at once, so it must not be null.
void EquipmentRewardData::SetEquipmentDataSettings(Equipment::EquipmentPtr _item) {
  EquipmentData = std::move(_item);
  Icon = EquipmentData->ConstantEquipmentData->GetIcon();
  CustomFrameIcon = EquipmentManager::Instance()->GetRaritySettings().GetRarityFrame(EquipmentData->GetRarity());
}

}  // namespace Prototypes
