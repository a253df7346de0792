#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes::Equipment {

// One list of item records in the save, each "identifier:id:rarity:level". It keeps nothing in memory. A record that
// cannot be read is reported on every read and left as it is.
class EquipmentSaverBase {
 public:
  static constexpr std::string_view SAVE_DATA_SEPARATION_SIGN = ":";

  std::vector<UniqueEquipmentData> GetEquipment() const;
  std::optional<UniqueEquipmentData> TryFindEquipment(int _equipmentId) const;
  bool ContainsEquipment(const UniqueEquipmentData& _data) const;

  void AddEquipment(const UniqueEquipmentData& _data) const;
  void RemoveEquipment(const UniqueEquipmentData& _data) const;
  // The record moves to the end of the list.
  void UpdateEquipment(const UniqueEquipmentData& _data) const;
  void ClearAllEquipment() const;

  static std::string GetEquipmentSaveString(const UniqueEquipmentData& _data);
  // A field that cannot be read stays zero.
  static UniqueEquipmentData GetEquipmentDataFromSaveString(std::string_view _saveString);

 protected:
  explicit EquipmentSaverBase(std::string_view _saveKey) : saveKey(_saveKey) {}

  std::string_view saveKey;

 private:
  bool TryRemoveStoredRecord(int _equipmentId) const;
};

// The items that are not worn.
class CollectedEquipmentSaver : public EquipmentSaverBase {
 public:
  CollectedEquipmentSaver() : EquipmentSaverBase("player_equipment_collection_save") {}
};

// The worn items.
class UsedEquipmentSaver : public EquipmentSaverBase {
 public:
  UsedEquipmentSaver() : EquipmentSaverBase("player_used_equipment_save") {}

  bool IsSaveDataExist() const;
};

}  // namespace Prototypes::Equipment
