#pragma once

#include <vector>

#include "game/menu/equipment/collection/equipment_button.h"
#include "game/menu/equipment/inventory/equipment_manager.h"

namespace Prototypes::Equipment {

using SlotTypes = std::vector<EquipmentSlotType>;
using DataTypes = std::vector<EquipmentManager::DataType>;

// Fills a grid with pooled cells, one for each item and the best first, and pads it with empty ones.
class EquipmentCollectionSpawner : public Tracked {
 public:
  using Buttons = std::vector<Ref<EquipmentButton>>;

  struct Settings {
    const RaritySettingsData& RarityFramesSettings;
    Ref<EquipmentButton> EquipmentButtonPrefab;
    Ref<Transform> UIParent;
    int MinButtonsAmount;
    const EquipmentTypeIconsHolder& EquipmentTypeIcons;
  };

  explicit EquipmentCollectionSpawner(Settings _settings);

  // Any fill uses up the signs of all new items, shown or not.
  void SetEquipmentCollectionToButtons(const SlotTypes& _slotTypes, const DataTypes& _dataTypes);
  void SpawnButtons(int _count);
  // Empty cells at the end, so that there are at least `_cells` in all; those that the items or the minimum need stay.
  void SetPaddedCount(int _cells);
  // Empties the item's cell and moves it to the end.
  void HideEquipmentInCollection(const EquipmentData& _data);
  void ClearButtons();

  const Buttons& GetSpawnedButtons() const { return spawnedButtons; }

  static EquipmentList GetEquipmentsToShowInCollection(const SlotTypes& _slotTypes, const DataTypes& _dataTypes);
  // By rarity, slot, identifier and level, each descending; equal items keep their order.
  static void SortEquipment(EquipmentList& _items);

  Event<EquipmentButton&> OnButtonClicked;

 private:
  void FreeButton(const Ref<EquipmentButton>& _cell);

  Settings settings;
  Buttons spawnedButtons;
  int filledCount = 0;  // Cells that the last fill needed: one for each item, and at least the minimum.
};

// Fills a row with the pooled cells of some currencies.
class CurrencyCollectionSpawner : public Tracked {
 public:
  void SetCurrencyCollectionToButtons(const std::vector<CurrencyType>& _currencies, Ref<CollectionButton> _prefab,
                                      Transform& _parent);
  void ClearButtons();

  Event<CurrencyType> OnCurrencyClicked;

 private:
  void ButtonClicked(ButtonBase& _button);

  std::vector<Ref<CollectionButton>> spawnedButtons;
};

}  // namespace Prototypes::Equipment
