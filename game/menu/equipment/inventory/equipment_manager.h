#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/singleton.h"
#include "game/framework/save/save_manager.h"
#include "game/menu/equipment/inventory/equipment_savers.h"
#include "game/menu/equipment/items/equipment_data.h"
#include "game/menu/equipment/items/rarity_settings_data.h"

namespace Prototypes::Equipment {

// The inventory: the items in the collection and those worn in the four slots. Both lists live only in the save, so
// every query reads it and builds new EquipmentData. A refused operation is logged and changes nothing.
class EquipmentManager : public Singleton<EquipmentManager> {
 public:
  enum class DataType { Equipped, Collected, All };
  BOOST_DESCRIBE_NESTED_ENUM(DataType, Equipped, Collected, All)

  const EquipmentTypeIconsHolder& GetEquipmentTypeIconsSettings() const { return *equipmentTypesIconsHolder; }
  const RaritySettingsData& GetRaritySettings() const { return *raritySettings; }

  // With a new id, and saved nowhere until it is added or equipped. Null for an unknown identifier.
  EquipmentPtr CreateNewEquipmentData(const std::string& _identifier, Rarity _rarity, int _level) const;

  // The records are taken by value because a listener may drop the item that they came from.
  void AddEquipmentToCollection(UniqueEquipmentData _data);
  // What was worn in that slot goes back to the collection.
  void EquipEquipment(UniqueEquipmentData _data);
  void UnequipEquipment(UniqueEquipmentData _data);
  void RemoveEquipment(EquipmentPtr _data);

  bool ContainsEquipment(const UniqueEquipmentData& _data) const;
  // Worn items come first. A record without a definition is skipped.
  EquipmentList GetEquipmentData(DataType _dataType) const;
  std::vector<UniqueEquipmentData> GetEquippedEquipmentUniqueData() const;
  std::vector<UniqueEquipmentData> GetEquipmentCollectionUniqueData() const;

  std::vector<PriceData> GetLevelUpPrices(const EquipmentData& _data) const { return _data.GetLevelUpPrices(); }
  bool IsMaxLevelEquipment(const EquipmentData& _data) const;
  bool CanLevelUpEquipment(const EquipmentData& _data) const;
  // Whether the payment was started; the callback gives its outcome.
  bool TryLevelUpEquipment(EquipmentPtr _data, Callback<bool, const EquipmentPtr&> _onLevelUpCompleted);
  // Only pays.
  void TryPurchaseLevelUp(const EquipmentData& _data, Callback<bool> _onPurchaseCompleted);
  // Back to level 1 with a full refund. Only the wallet announces it.
  EquipmentPtr ResetEquipmentLevel(EquipmentPtr _data);

  Event<const UniqueEquipmentData&> OnEquipmentAddedToCollection;
  Event<const UniqueEquipmentData&> OnEquipmentEquipped;
  Event<const UniqueEquipmentData&> OnEquipmentUnequipped;
  Event<const UniqueEquipmentData&> OnEquipmentLevelChanged;

 private:
  void FreeSlot(EquipmentSlotType _slotType);
  bool TryReadOwnedLevel(EquipmentData& _data) const;
  void SetEquipmentLevel(EquipmentData& _data, int _level);
  void UpdateEquipmentData(const UniqueEquipmentData& _data);

  std::shared_ptr<EquipmentConstantDataHolder> equipmentConstantDataHolder;
  std::shared_ptr<EquipmentTypeIconsHolder> equipmentTypesIconsHolder;
  std::shared_ptr<RaritySettingsData> raritySettings;

  CollectedEquipmentSaver collectedEquipmentSaver;
  UsedEquipmentSaver usedEquipmentSaver;
  IdGenerator idGenerator{"equipments_unique_ids_save_key"};
  BOOST_DESCRIBE_CLASS(EquipmentManager, (Singleton), (), (),
                       (equipmentConstantDataHolder, equipmentTypesIconsHolder, raritySettings))
};

}  // namespace Prototypes::Equipment
