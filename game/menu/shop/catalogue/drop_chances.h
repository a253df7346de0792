#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/framework/data/random_by_chance.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Shop {

// How likely each rarity is. All weights here are relative.
class RarityDropChances : public DataAsset {
 public:
  struct DropChances : IContainsChance<Equipment::Rarity> {
    float GetChance() const override { return chance; }
    Equipment::Rarity GetObject() const override { return rarity; }

    Equipment::Rarity rarity{};
    float chance = 0;
    BOOST_DESCRIBE_CLASS(DropChances, (), (rarity, chance), (), ())
  };

  const std::vector<DropChances>& GetChances() const { return chances; }

 private:
  std::vector<DropChances> chances;
  BOOST_DESCRIBE_CLASS(RarityDropChances, (DataAsset), (), (), (chances))
};

// One line of a drop table: an item definition, its weight, and the table that its rarity is drawn from.
class EquipmentDropChance : public IContainsChance<EquipmentDropChance> {
 public:
  using Definition = std::shared_ptr<Equipment::ConstantEquipmentData>;

  EquipmentDropChance() = default;
  EquipmentDropChance(float _chance, Definition _constantEquipmentData,
                      std::shared_ptr<RarityDropChances> _rarityDropChances);

  // Nothing, with an error, from an empty table or for a line that lacks its definition or its rarities.
  static std::optional<EquipmentDropChance> TryDraw(const std::vector<EquipmentDropChance>& _entries);

  float GetChance() const override { return chance; }
  EquipmentDropChance GetObject() const override { return *this; }
  const Equipment::ConstantEquipmentData& GetConstantEquipmentData() const { return *constantEquipmentData; }
  Equipment::Rarity GetRandomRarity() const;

 private:
  float chance = 0;
  Definition constantEquipmentData;
  std::shared_ptr<RarityDropChances> rarityDropChances;
};

// A single definition's line in a chest.
class EquipmentDropChanceHolder : public DataAsset {
 public:
  EquipmentDropChance GetEquipmentDropChance() const { return {dropChance, equipmentConstantData, rarityDropChances}; }

 private:
  float dropChance = 0.1f;
  EquipmentDropChance::Definition equipmentConstantData;
  std::shared_ptr<RarityDropChances> rarityDropChances;
  BOOST_DESCRIBE_CLASS(EquipmentDropChanceHolder, (DataAsset), (), (),
                       (dropChance, equipmentConstantData, rarityDropChances))
};

// Many definitions, all equally likely and together of weight 1. Chests and the drops of a run draw from these.
class MultipleEquipmentsDropChanceHolder : public DataAsset {
 public:
  using Definitions = std::vector<EquipmentDropChance::Definition>;

  // A new item at level 1, which is not yet in the inventory. Null when the tables cannot give one.
  Equipment::EquipmentPtr GetRandomEquipment() const;

  std::vector<EquipmentDropChance> GetEquipmentDropChances() const;
  // The selected ones first, then the rest of the holder's: a selection orders the pool but does not narrow it.
  Definitions GetAllConstantEquipment() const;

 private:
  void AddConstantEquipmentDataToList(Definitions& _list, const Definitions& _definitions) const;

  std::shared_ptr<Equipment::EquipmentConstantDataHolder> dataHolder;
  std::shared_ptr<RarityDropChances> rarityDropChances;
  Definitions customSelectedData;
  BOOST_DESCRIBE_CLASS(MultipleEquipmentsDropChanceHolder, (DataAsset), (), (),
                       (dataHolder, rarityDropChances, customSelectedData))
};

}  // namespace Prototypes::Shop
