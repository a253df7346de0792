/*
 * Tracks the ids of newly added items in two places, a list in memory and an array in the save.
 * The surviving instance loads the saved ids, then subscribes to the equipment manager, and each
 * added item is written to both. Lookups read the list alone, and ClearNewEquipment empties both
 * places together.
 */
#include "game/menu/equipment/collection/new_equipment_detector.h"

#include "game/menu/equipment/inventory/equipment_manager.h"
#include "platform/text/numbers.h"

namespace Prototypes::Equipment {

void NewEquipmentCollectionItemsDetector::TryCreateInstance() {
  if (!instance) Object::Create("NewEquipmentDetector").AddComponent<NewEquipmentCollectionItemsDetector>();
}

void NewEquipmentCollectionItemsDetector::OnCreate() {
  // A second copy removes itself before it loads or subscribes, so an added item is not recorded
  // twice.
  if (instance) return GetObject().Destroy();
  instance = this;
  LoadNewEquipmentIds();
  EquipmentManager::Instance()->OnEquipmentAddedToCollection.Add(this,
                                                                 &NewEquipmentCollectionItemsDetector::EquipmentAdded);
  GetObject().KeepAcrossScenes();
}

void NewEquipmentCollectionItemsDetector::LoadNewEquipmentIds() {
  for (const std::string& entry : SaveManager::GetStringsArray(NEW_EQUIPMENT_SAVE_KEY)) {
    // An entry that is not a number is skipped and taken out of the save, and the remaining
    // entries still load.
    if (const auto id = platform::ParseInt(entry)) {
      cachedNewEquipmentIds.push_back(*id);
    } else {
      Logger::LogError("NewEquipmentDetector: can't parse string to int " + entry + ", removing it from saved data");
      SaveManager::RemoveStringFromArray(NEW_EQUIPMENT_SAVE_KEY, entry);
    }
  }
}

void NewEquipmentCollectionItemsDetector::EquipmentAdded(const UniqueEquipmentData& _data) {
  cachedNewEquipmentIds.push_back(_data.EquipmentId);
  SaveManager::AddStringToArray(NEW_EQUIPMENT_SAVE_KEY, std::to_string(_data.EquipmentId));
}

bool NewEquipmentCollectionItemsDetector::IsNewEquipment(int _equipmentId) const {
  // An id that is stored twice does no harm, since the search stops at the first match.
  return std::ranges::find(cachedNewEquipmentIds, _equipmentId) != cachedNewEquipmentIds.end();
}

void NewEquipmentCollectionItemsDetector::ClearNewEquipment() {
  // Clearing a key writes the file, and a grid is refilled in the middle of a level-up, between its two payments.
  if (SaveManager::HasKey(NEW_EQUIPMENT_SAVE_KEY)) SaveManager::ClearKey(NEW_EQUIPMENT_SAVE_KEY);
  cachedNewEquipmentIds.clear();
}

}  // namespace Prototypes::Equipment
