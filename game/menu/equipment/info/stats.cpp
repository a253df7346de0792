/*
 * Fills the rows that show an item's stat lines. StatsSpawner gives each line of the item's
 * definition to a pooled row, and the row keeps that line together with a copy of the saved
 * record, from which its texts, colours and icons are made. Because it is a copy, a later level
 * change appears only after SetStats has run again.
 */
#include "game/menu/equipment/info/stats.h"

#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Equipment {

void Stats::SetData(std::shared_ptr<EquipmentStats> _equipmentStats, const UniqueEquipmentData& _uniqueEquipmentData) {
  equipmentStats = std::move(_equipmentStats);
  uniqueEquipmentData = _uniqueEquipmentData;
  statsDescriptionText->SetText(equipmentStats->GetDescription());
  statsValueText->SetText(GetValueText());

  const Rarity requiredRarity = equipmentStats->GetRequiredItemRarity();
  // This comparison needs the rarities to be declared from lowest to highest.
  const bool isUnlocked = uniqueEquipmentData.Rarity >= requiredRarity;
  for (const auto& label : {statsDescriptionText, statsValueText}) {
    label->SetColor(isUnlocked ? Color::WHITE : Color::GREY);
  }
  iconImage->GetObject().SetActive(isUnlocked);
  lockImage->GetObject().SetActive(!isUnlocked);
  (isUnlocked ? iconImage : lockImage)
      ->SetColor(EquipmentManager::Instance()->GetRaritySettings().GetRarityColor(requiredRarity));
}

bool Stats::CanLevelUp() const {
  return equipmentStats->CanLevelUpStats(uniqueEquipmentData.Rarity, uniqueEquipmentData.Level);
}

std::string Stats::GetValueText() const {
  const Rarity rarity = uniqueEquipmentData.Rarity;
  std::int64_t value = equipmentStats->GetBaseStats(rarity);
  int gain = 0;
  if (equipmentStats->IsLevelUpAllowed()) {
    const StatsIncreasePerLevelData& growth = equipmentStats->GetStatsIncreasePerLevelData();
    // With a base of 10 and a growth of 2, level 4 shows 10 + 3 * 2 = 16 and a gain of 2. At the
    // level cap the gain stays 0 and its green part is left out.
    value += growth.GetStatsIncreaseForEachLevel(rarity, uniqueEquipmentData.Level);
    if (CanLevelUp()) gain = growth.GetStatsIncrease(rarity);
  }
  return fmt::format(" + {}  ", value) + (gain > 0 ? fmt::format("(<color=green>+ {}</color>)", gain) : "");
}

void StatsSpawner::SetStats(const EquipmentData& _data) {
  // Rows are hidden while the pool still lists them as used. Those that the new item does not need
  // then stay hidden.
  for (const Ref<Stats>& row : pooler.GetUsedObjects()) row->GetObject().SetActive(false);
  pooler.MakeAllObjectsFree();

  int index = 0;
  for (const auto& line : _data.ConstantEquipmentData->GetStats()) {
    Stats& row = pooler.GetObject();
    row.GetObject().SetActive(true);
    // The index keeps the rows in the definition's order, whichever row the pool hands out.
    row.GetTransform().SetSiblingIndex(index++);
    row.SetData(line, _data.UniqueEquipmentData);
  }
}

}  // namespace Prototypes::Equipment
