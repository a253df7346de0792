/*
 * Draws random equipment in two weighted steps: first a line of a drop table, then a rarity from
 * the table attached to that line. The holder of many definitions builds its lines anew for each
 * draw. TryDraw is the gate: GetRandomRarity and GetConstantEquipmentData dereference their
 * pointers unchecked, and are used here only on an entry that TryDraw let through.
 */
#include "game/menu/shop/catalogue/drop_chances.h"

#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Shop {

EquipmentDropChance::EquipmentDropChance(float _chance, Definition _constantEquipmentData,
                                         std::shared_ptr<RarityDropChances> _rarityDropChances)
    : chance(_chance),
      constantEquipmentData(std::move(_constantEquipmentData)),
      rarityDropChances(std::move(_rarityDropChances)) {}

std::optional<EquipmentDropChance> EquipmentDropChance::TryDraw(const std::vector<EquipmentDropChance>& _entries) {
  if (!_entries.empty()) {
    const EquipmentDropChance entry =
        RandomByChance::GetRandomByChance(RandomByChance::ConvertToIContainsChance<EquipmentDropChance>(_entries));
    const auto& rarities = entry.rarityDropChances;
    // Checked after the draw, so an incomplete line spoils only the draws that land on it; there
    // is no second try.
    if (entry.constantEquipmentData && rarities && !rarities->GetChances().empty()) return entry;
  }
  Logger::LogError("Equipment drop table has no item or no rarity to draw");
  return std::nullopt;
}

Equipment::Rarity EquipmentDropChance::GetRandomRarity() const {
  return RandomByChance::GetRandomByChance(
      RandomByChance::ConvertToIContainsChance<Equipment::Rarity>(rarityDropChances->GetChances()));
}

Equipment::EquipmentPtr MultipleEquipmentsDropChanceHolder::GetRandomEquipment() const {
  const auto entry = EquipmentDropChance::TryDraw(GetEquipmentDropChances());
  if (!entry) return nullptr;
  return Equipment::EquipmentManager::Instance()->CreateNewEquipmentData(
      entry->GetConstantEquipmentData().GetUniqueIdentifier(), entry->GetRandomRarity(), 1);
}

std::vector<EquipmentDropChance> MultipleEquipmentsDropChanceHolder::GetEquipmentDropChances() const {
  const Definitions definitions = GetAllConstantEquipment();
  std::vector<EquipmentDropChance> entries;
  for (const auto& definition : definitions) {
    // Four definitions get 0.25 each. An empty pool skips the loop, so nothing is divided by zero
    // and TryDraw reports the empty table.
    entries.emplace_back(1.0f / definitions.size(), definition, rarityDropChances);
  }
  return entries;
}

MultipleEquipmentsDropChanceHolder::Definitions MultipleEquipmentsDropChanceHolder::GetAllConstantEquipment() const {
  Definitions all;
  AddConstantEquipmentDataToList(all, customSelectedData);
  if (dataHolder) AddConstantEquipmentDataToList(all, dataHolder->GetAllData());
  return all;
}

void MultipleEquipmentsDropChanceHolder::AddConstantEquipmentDataToList(Definitions& _list,
                                                                        const Definitions& _definitions) const {
  for (const auto& definition : _definitions) {
    // Compares pointers, so only the same object counts as a duplicate. Selected A and B with a
    // holder of A, B and C give A, B, C; without the test A and B would get two lines each and
    // twice the weight.
    if (std::ranges::find(_list, definition) == _list.end()) {
      _list.push_back(definition);
    } else {
      Logger::Log("MultipleEquipmentDropChances: Equipment data dublication detected " + GetAssetName());
    }
  }
}

}  // namespace Prototypes::Shop
