/*
 * Moves item records between the worn list and the collection, and changes their level against
 * payment. Both lists are read from the save for each question and records are matched by id, so a
 * caller's object may be out of date without harm to the lookup. Events are raised after the
 * change that they announce has been saved. Equipping goes through FreeSlot and UnequipEquipment,
 * so a swap raises the unequipped event for the old item before the equipped event for the new
 * one.
 */
#include "game/menu/equipment/inventory/equipment_manager.h"

#include "game/framework/prices/purchaser.h"

namespace Prototypes::Equipment {

EquipmentPtr EquipmentManager::CreateNewEquipmentData(const std::string& _identifier, Rarity _rarity,
                                                      int _level) const {
  auto definition = equipmentConstantDataHolder->GetData(_identifier);
  if (!definition) {
    Logger::LogError("Unable to create new equipment data, constant data not found: " + _identifier);
    return nullptr;
  }
  // The id is drawn only after the definition was found, so an unknown identifier uses none up.
  return std::make_shared<EquipmentData>(
      EquipmentData{std::move(definition), {_identifier, idGenerator.GetNextId(), _rarity, _level}});
}

void EquipmentManager::AddEquipmentToCollection(UniqueEquipmentData _data) {
  // An id that the collection already holds is neither stored twice nor announced again.
  if (collectedEquipmentSaver.ContainsEquipment(_data)) return;
  collectedEquipmentSaver.AddEquipment(_data);
  if (!usedEquipmentSaver.ContainsEquipment(_data)) OnEquipmentAddedToCollection.Raise(_data);
}

void EquipmentManager::EquipEquipment(UniqueEquipmentData _data) {
  if (usedEquipmentSaver.ContainsEquipment(_data)) return;
  const auto definition = equipmentConstantDataHolder->GetData(_data.ConstantDataIndentifier);
  // Without a definition the slot is unknown, so the call ends before either list is touched.
  if (!definition) return;

  // A newly created item may be in neither list and can be equipped directly. The check spares it
  // the error that removing an absent record logs.
  if (collectedEquipmentSaver.ContainsEquipment(_data)) collectedEquipmentSaver.RemoveEquipment(_data);
  FreeSlot(definition->GetSlotType());
  usedEquipmentSaver.AddEquipment(_data);
  OnEquipmentEquipped.Raise(_data);
}

void EquipmentManager::UnequipEquipment(UniqueEquipmentData _data) {
  if (!usedEquipmentSaver.ContainsEquipment(_data)) return;
  // While it is still worn, so that it is not announced as a new item.
  AddEquipmentToCollection(_data);
  // The collection holds the record by now, so it is in at least one list throughout the move.
  usedEquipmentSaver.RemoveEquipment(_data);
  OnEquipmentUnequipped.Raise(_data);
}

// A worn item is taken off first, which raises OnEquipmentUnequipped, and is then deleted from the
// collection. An item that was not worn goes without an event. The pointer is held by value, which
// keeps `record` valid even if a listener drops the item.
void EquipmentManager::RemoveEquipment(EquipmentPtr _data) {
  const UniqueEquipmentData& record = _data->UniqueEquipmentData;
  UnequipEquipment(record);
  if (collectedEquipmentSaver.ContainsEquipment(record)) {
    collectedEquipmentSaver.RemoveEquipment(record);
  } else {
    Logger::LogError("Equipment manager: equipment not removed! " + record.ConstantDataIndentifier);
  }
}

void EquipmentManager::FreeSlot(EquipmentSlotType _slotType) {
  // The search stops at the first match, since equipping frees the slot each time and so leaves
  // one item in it. A worn record without a definition is not in this list and does not count as
  // filling a slot.
  for (const EquipmentPtr& worn : GetEquipmentData(DataType::Equipped)) {
    if (worn->GetSlotType() == _slotType) return UnequipEquipment(worn->UniqueEquipmentData);
  }
}

bool EquipmentManager::ContainsEquipment(const UniqueEquipmentData& _data) const {
  return usedEquipmentSaver.ContainsEquipment(_data) || collectedEquipmentSaver.ContainsEquipment(_data);
}

EquipmentList EquipmentManager::GetEquipmentData(DataType _dataType) const {
  EquipmentList items;
  const auto addAll = [&](const EquipmentSaverBase& _saver) {
    // The records are a temporary copy of the save, so they can be moved from.
    for (UniqueEquipmentData& record : _saver.GetEquipment()) {
      if (auto definition = equipmentConstantDataHolder->GetData(record.ConstantDataIndentifier)) {
        items.push_back(std::make_shared<EquipmentData>(EquipmentData{std::move(definition), std::move(record)}));
      }
    }
  };
  // Each test shuts out one list only, which lets All pass both.
  if (_dataType != DataType::Collected) addAll(usedEquipmentSaver);
  if (_dataType != DataType::Equipped) addAll(collectedEquipmentSaver);
  return items;
}

std::vector<UniqueEquipmentData> EquipmentManager::GetEquippedEquipmentUniqueData() const {
  return usedEquipmentSaver.GetEquipment();
}

std::vector<UniqueEquipmentData> EquipmentManager::GetEquipmentCollectionUniqueData() const {
  return collectedEquipmentSaver.GetEquipment();
}

bool EquipmentManager::IsMaxLevelEquipment(const EquipmentData& _data) const {
  // A saved level above the cap also counts as the maximum.
  return _data.GetLevel() >= raritySettings->GetRarityMaxLevel(_data.GetRarity());
}

bool EquipmentManager::CanLevelUpEquipment(const EquipmentData& _data) const {
  return !IsMaxLevelEquipment(_data) && Purchaser::CanPurchase(GetLevelUpPrices(_data));
}

bool EquipmentManager::TryLevelUpEquipment(EquipmentPtr _data,
                                           Callback<bool, const EquipmentPtr&> _onLevelUpCompleted) {
  // Reading the saved level writes it into the item, so it must come before the check, which takes
  // both the cap and the price from that level.
  if (!TryReadOwnedLevel(*_data) || !CanLevelUpEquipment(*_data)) {
    _onLevelUpCompleted(false, _data);
    return false;
  }
  // The captured pointer keeps the item alive until the payment ends. An item at level 4 pays the
  // price of level 4 and is then saved at level 5; a failed payment leaves the level alone and is
  // only reported to the callback.
  const auto finish = [this, _data, _onLevelUpCompleted](bool _isPaid) {
    if (_isPaid) SetEquipmentLevel(*_data, _data->GetLevel() + 1);
    _onLevelUpCompleted(_isPaid, _data);
    // The event carries a copy of the record, so a listener that changes the item does not alter
    // what the next listener is given.
    if (_isPaid) OnEquipmentLevelChanged.Raise(UniqueEquipmentData(_data->UniqueEquipmentData));
  };
  TryPurchaseLevelUp(*_data, {this, finish});
  return true;
}

void EquipmentManager::TryPurchaseLevelUp(const EquipmentData& _data, Callback<bool> _onPurchaseCompleted) {
  Purchaser::TryPurchase(GetLevelUpPrices(_data), std::move(_onPurchaseCompleted));
}

EquipmentPtr EquipmentManager::ResetEquipmentLevel(EquipmentPtr _data) {
  if (!TryReadOwnedLevel(*_data)) return _data;
  // The refund depends on the level, so it is worked out before the reset. At level 1 it would
  // come to nothing.
  const std::vector<PriceData> refund = _data->ConstantEquipmentData->GetLevelUpPrices().GetAllLevelUpPrices(*_data);
  // The level goes first: the wallet's listeners judge the item by it.
  SetEquipmentLevel(*_data, 1);
  Purchaser::RestorePurchase(refund);
  return _data;
}

// Currency moves by the saved level, since another object for the same item may have changed it.
bool EquipmentManager::TryReadOwnedLevel(EquipmentData& _data) const {
  // The worn list is asked first, as in UpdateEquipmentData, so both use the same record if an id
  // is in both lists.
  auto stored = usedEquipmentSaver.TryFindEquipment(_data.GetId());
  if (!stored) stored = collectedEquipmentSaver.TryFindEquipment(_data.GetId());
  if (!stored) {
    Logger::LogError(fmt::format("EquipmentManager: can't update equipment, player don't contains this equipment {} {}",
                                 _data.UniqueEquipmentData.ConstantDataIndentifier, _data.GetId()));
    return false;
  }
  _data.UniqueEquipmentData.Level = stored->Level;
  return true;
}

void EquipmentManager::SetEquipmentLevel(EquipmentData& _data, int _level) {
  _data.UniqueEquipmentData.Level = _level;
  UpdateEquipmentData(_data.UniqueEquipmentData);
}

void EquipmentManager::UpdateEquipmentData(const UniqueEquipmentData& _data) {
  // A record that is in neither list goes to the collection's saver, which logs it and writes
  // nothing.
  if (usedEquipmentSaver.ContainsEquipment(_data)) {
    usedEquipmentSaver.UpdateEquipment(_data);
  } else {
    collectedEquipmentSaver.UpdateEquipment(_data);
  }
}

}  // namespace Prototypes::Equipment
