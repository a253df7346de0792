/*
 * Keeps two badges current by working them out afresh from the inventory on item and currency
 * events.
 */
#include "game/menu/equipment/screen/equipment_badges.h"

#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "game/menu/equipment/merge/equipment_merger.h"

namespace Prototypes::Equipment {

void EquippedEquipmentLevelUpNotificationTrigger::Init() {
  NotificationTrigger::Init();
  const auto detect = [this] { ForcedTryDetectNotification(); };
  EquipmentManager& inventory = *EquipmentManager::Instance();
  // Worn items and their levels are not the whole answer: a level-up has prices, so a change of
  // currency can turn the badge on or off too.
  Currency::CurrencyManager::OnCurrencyChanged.Add(this, detect);
  inventory.OnEquipmentEquipped.Add(this, detect);
  inventory.OnEquipmentLevelChanged.Add(this, detect);
  inventory.OnEquipmentUnequipped.Add(this, detect);
}

void EquippedEquipmentLevelUpNotificationTrigger::ForcedTryDetectNotification() {
  const EquipmentManager& inventory = *EquipmentManager::Instance();
  // The search stops at the first worn item that can be levelled up, and with nothing worn the
  // result is false, which clears the badge.
  SetTriggerState(
      std::ranges::any_of(inventory.GetEquipmentData(EquipmentManager::DataType::Equipped),
                          [&](const EquipmentPtr& _item) { return inventory.CanLevelUpEquipment(*_item); }));
}

// Items leave only through a merge, which ends by adding one.
void EquipmentMergeNotificationTrigger::Init() {
  NotificationTrigger::Init();
  EquipmentManager::Instance()->OnEquipmentAddedToCollection.Add(this, [this] { ForcedTryDetectNotification(); });
}

void EquipmentMergeNotificationTrigger::ForcedTryDetectNotification() {
  const EquipmentList owned = EquipmentManager::Instance()->GetEquipmentData(EquipmentManager::DataType::All);
  // One ready item is enough; how many there are makes no difference.
  SetTriggerState(!EquipmentMerger::GetMergeReadyEquipment(owned).empty());
}

}  // namespace Prototypes::Equipment
