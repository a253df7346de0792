#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/menu/equipment/items/equipment_level_up_prices_data.h"
#include "game/menu/equipment/items/equipment_stats.h"

namespace Prototypes::Equipment {

// Where an item's model is shown.
BOOST_DEFINE_ENUM_CLASS(ValueType, MainMenuEquipmentScreen, DroppedFromEnemy)

// A place or size for an item's model on one of the screens that show it.
struct EquipmentValue {
  ValueType valueType{};
  Vec3 value{};
  BOOST_DESCRIBE_CLASS(EquipmentValue, (), (valueType, value), (), ())
};

// What an item is, whoever owns it: its texts, pictures and stat lines, and the object that it becomes in a run.
class ConstantEquipmentData : public DataAsset {
 public:
  const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }
  const std::string& GetEquipmentName() const { return equipmentName; }
  const std::string& GetDescription() const { return description; }
  Sprite GetIcon() const { return icon; }
  EquipmentSlotType GetSlotType() const { return slotType; }
  Ref<Object> GetGameplayPrefab() const { return gameplayPrefab; }
  const std::vector<std::shared_ptr<EquipmentStats>>& GetStats() const { return stats; }
  const EquipmentLevelUpPricesData& GetLevelUpPrices() const { return *levelUpPrices; }
  Ref<Object> GetModelPrefab() const { return modelPrefab; }
  const std::vector<EquipmentValue>& GetModelSizes() const { return modelSizes; }
  const std::vector<EquipmentValue>& GetModelPositions() const { return modelPositions; }

 private:
  std::string uniqueIdentifier;  // Goes into the save, so it holds neither ":" nor "|".
  std::string equipmentName;
  std::string description;
  Sprite icon;
  EquipmentSlotType slotType{};
  Ref<Object> gameplayPrefab;
  std::vector<std::shared_ptr<EquipmentStats>> stats;
  std::shared_ptr<EquipmentLevelUpPricesData> levelUpPrices = std::make_shared<EquipmentLevelUpPricesData>();
  Ref<Object> modelPrefab;
  std::vector<EquipmentValue> modelSizes;
  std::vector<EquipmentValue> modelPositions;
  BOOST_DESCRIBE_CLASS(ConstantEquipmentData, (DataAsset), (), (),
                       (uniqueIdentifier, equipmentName, description, icon, slotType, gameplayPrefab, stats,
                        levelUpPrices, modelPrefab, modelSizes, modelPositions))
};

// Every item definition of the game.
class EquipmentConstantDataHolder : public DataAsset {
 public:
  // Null, with an error, for an unknown identifier.
  std::shared_ptr<ConstantEquipmentData> GetData(const std::string& _uniqueIdentifier) const;
  const std::vector<std::shared_ptr<ConstantEquipmentData>>& GetAllData() const { return constantEquipmentData; }

 private:
  std::vector<std::shared_ptr<ConstantEquipmentData>> constantEquipmentData;
  BOOST_DESCRIBE_CLASS(EquipmentConstantDataHolder, (DataAsset), (), (), (constantEquipmentData))
};

// The small pictures that say which slot an item goes into.
class EquipmentTypeIconsHolder : public DataAsset {
 public:
  struct EquipmentTypeIcon {
    EquipmentSlotType EquipmentType{};
    Sprite Icon;
    BOOST_DESCRIBE_CLASS(EquipmentTypeIcon, (), (EquipmentType, Icon), (), ())
  };

  Sprite GetUnknownEquipmentType() const { return unknownEquipmentType; }
  Sprite GetEquipmentTypeIcon(EquipmentSlotType _slotType) const;

 private:
  Sprite unknownEquipmentType;
  std::vector<EquipmentTypeIcon> equipmentTypeIcons;
  BOOST_DESCRIBE_CLASS(EquipmentTypeIconsHolder, (DataAsset), (), (), (unknownEquipmentType, equipmentTypeIcons))
};

}  // namespace Prototypes::Equipment
