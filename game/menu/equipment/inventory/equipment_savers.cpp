/*
 * Turns item records into strings of a saved array and back. Each query parses the whole list
 * again, so it sees whatever was last saved, and records are compared by id alone. Removal and
 * update share TryRemoveStoredRecord, which finds an entry by its parsed id and deletes it by its
 * stored text. An update is that removal followed by an addition.
 */
#include "game/menu/equipment/inventory/equipment_savers.h"

#include "game/framework/save/save_manager.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace Prototypes::Equipment {
namespace {

// By its number or its name.
std::optional<Rarity> ParseRarity(std::string_view _text) {
  const std::optional<int> number = platform::ParseInt(_text);
  if (!number) return platform::ParseEnum<Rarity>(platform::TrimView(_text));
  // A number outside the enum is refused before the cast. ReadField then turns "-1" into the zero
  // value, and no rarity arises that the enum does not have.
  if (*number < 0 || *number > static_cast<int>(Rarity::Legendary)) return std::nullopt;
  return static_cast<Rarity>(*number);
}

// One bad field does not cost the whole record: "sword:12:1:x" keeps its identifier, id 12 and
// rarity 1, and gets level 0.
template <class T>
T ReadField(std::optional<T> (*_parse)(std::string_view), const std::string& _text, std::string_view _fieldName) {
  if (const std::optional<T> value = _parse(_text)) return *value;
  Logger::LogError(fmt::format("EquipmentSaverBase: can't convert saved string equipment {} {}", _fieldName, _text));
  return T{};
}

}  // namespace

std::vector<UniqueEquipmentData> EquipmentSaverBase::GetEquipment() const {
  std::vector<UniqueEquipmentData> records;
  for (const std::string& entry : SaveManager::GetStringsArray(saveKey)) {
    // An unreadable entry still yields a record, so the result is as long as the stored list.
    records.push_back(GetEquipmentDataFromSaveString(entry));
  }
  return records;
}

std::optional<UniqueEquipmentData> EquipmentSaverBase::TryFindEquipment(int _equipmentId) const {
  for (UniqueEquipmentData& record : GetEquipment()) {
    // If an id is stored twice, the first entry wins. TryRemoveStoredRecord picks the same one.
    if (record.EquipmentId == _equipmentId) return std::move(record);
  }
  return std::nullopt;
}

bool EquipmentSaverBase::ContainsEquipment(const UniqueEquipmentData& _data) const {
  return TryFindEquipment(_data.EquipmentId).has_value();
}

void EquipmentSaverBase::AddEquipment(const UniqueEquipmentData& _data) const {
  SaveManager::AddStringToArray(saveKey, GetEquipmentSaveString(_data));
}

void EquipmentSaverBase::RemoveEquipment(const UniqueEquipmentData& _data) const {
  if (!TryRemoveStoredRecord(_data.EquipmentId)) Logger::Log("Equipment saver: can't remove equipment");
}

void EquipmentSaverBase::UpdateEquipment(const UniqueEquipmentData& _data) const {
  // Adding only after a successful removal keeps an update from creating a record that this list
  // did not have.
  if (TryRemoveStoredRecord(_data.EquipmentId)) {
    AddEquipment(_data);
  } else {
    Logger::Log("Equipment saver: can't update equipment");
  }
}

void EquipmentSaverBase::ClearAllEquipment() const { SaveManager::ClearKey(saveKey); }

// By the stored text, which need not be what the writer would make of the record.
bool EquipmentSaverBase::TryRemoveStoredRecord(int _equipmentId) const {
  for (const std::string& entry : SaveManager::GetStringsArray(saveKey)) {
    if (GetEquipmentDataFromSaveString(entry).EquipmentId != _equipmentId) continue;
    // An entry such as "sword:12:Legendary:5" can be read, but the writer would put a number for
    // the rarity, so a rebuilt string would not match it. The loop ends here and does not go on
    // over a changed list.
    SaveManager::RemoveStringFromArray(saveKey, entry);
    return true;
  }
  Logger::LogError(fmt::format("Equipment savers data not found: {}", _equipmentId));
  return false;
}

std::string EquipmentSaverBase::GetEquipmentSaveString(const UniqueEquipmentData& _data) {
  // Identifier "sword", id 12, rarity 1 and level 5 become "sword:12:1:5". The rarity is saved as
  // its number, so reordering the enum would change the meaning of existing saves.
  return platform::Join({_data.ConstantDataIndentifier, std::to_string(_data.EquipmentId),
                         std::to_string(static_cast<int>(_data.Rarity)), std::to_string(_data.Level)},
                        SAVE_DATA_SEPARATION_SIGN);
}

UniqueEquipmentData EquipmentSaverBase::GetEquipmentDataFromSaveString(std::string_view _saveString) {
  const std::vector<std::string> fields = platform::Split(_saveString, SAVE_DATA_SEPARATION_SIGN);
  // The count must be exact: a separator inside the identifier would give five fields and shift
  // the others, so such an entry becomes a default record.
  if (fields.size() != 4) {
    Logger::LogError(
        "EquipmentSaverBase: can't convert saved string to unique equipment data, not enough save string elements, "
        "found elements " +
        std::to_string(fields.size()));
    return {};
  }
  return {fields[0], ReadField(platform::ParseInt, fields[1], "id"), ReadField(ParseRarity, fields[2], "rarity"),
          ReadField(platform::ParseInt, fields[3], "level")};
}

// Tells whether the key exists, not whether an item is worn.
bool UsedEquipmentSaver::IsSaveDataExist() const { return SaveManager::HasKey(saveKey); }

}  // namespace Prototypes::Equipment
