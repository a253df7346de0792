/*
 * Opens a chest: draws the items, gives each to the player and returns their records. The list of
 * last items is emptied first, so it covers this opening alone. Every draw uses the full set of
 * entries, so one entry can come up repeatedly.
 */
#include "game/menu/shop/catalogue/chest_data.h"

namespace Prototypes::Shop {

RewardList ChestData::GiveRewards() {
  lastRewardsEquipmentData.clear();
  RewardList records;
  for (const EquipmentDropChance& entry : GetRewards()) {
    // An item that could not be made is left out, so there may be fewer records than
    // itemsToDropAmount.
    if (auto record = EquipmentRewardData::GiveNewItem(entry.GetConstantEquipmentData(), entry.GetRandomRarity())) {
      // Has to precede the next line, which moves the record away.
      lastRewardsEquipmentData.push_back(record->EquipmentData);
      records.push_back(std::move(record));
    }
  }
  return records;
}

std::vector<EquipmentDropChance> ChestData::GetRewards() const {
  std::vector<EquipmentDropChance> drawn;
  for (int i = 0; i < itemsToDropAmount; ++i) {
    if (auto entry = GetEquipmentChanceToDrop()) drawn.push_back(std::move(*entry));
  }
  return drawn;
}

std::optional<EquipmentDropChance> ChestData::GetEquipmentChanceToDrop() const {
  std::vector<EquipmentDropChance> entries;
  for (const auto& holder : equipmentDropChances) {
    if (holder) entries.push_back(holder->GetEquipmentDropChance());
  }
  for (const auto& holder : multipleEquipmentDropChances) {
    if (holder) std::ranges::copy(holder->GetEquipmentDropChances(), std::back_inserter(entries));
  }
  return EquipmentDropChance::TryDraw(entries);
}

}  // namespace Prototypes::Shop
