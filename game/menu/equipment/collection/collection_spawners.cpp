/*
 * Fills grids and rows with pooled buttons and gives them back before the next fill. For
 * equipment, the items are gathered and sorted, the old cells freed and new ones spawned empty;
 * the first cells then receive the items, so the padding stays at the end. Taps travel from a
 * cell's event through the spawner to its own listeners. A cell is unsubscribed before it returns
 * to the pool, since its next user may be another owner.
 */
#include "game/menu/equipment/collection/collection_spawners.h"

#include <tuple>

#include "game/framework/pools/main_factory.h"
#include "game/menu/equipment/collection/new_equipment_detector.h"

namespace Prototypes::Equipment {
namespace {

// A pooled cell may still have the parent, scale and active state of its last use, so all three
// are set again.
template <class T>
T& TakeCell(const Ref<T>& _prefab, Transform& _parent) {
  T& cell = MainFactory::Instance()->GetPrefabProductUI(_prefab);
  cell.GetTransform().SetParent(_parent, Keep::Local);
  cell.GetTransform().SetLocalScale(Vec3(1));
  cell.GetObject().SetActive(true);
  return cell;
}

}  // namespace

EquipmentCollectionSpawner::EquipmentCollectionSpawner(Settings _settings)
    : settings(_settings), filledCount(settings.MinButtonsAmount) {
  SpawnButtons(filledCount);
  NewEquipmentCollectionItemsDetector::TryCreateInstance();
}

void EquipmentCollectionSpawner::SetEquipmentCollectionToButtons(const SlotTypes& _slotTypes,
                                                                 const DataTypes& _dataTypes) {
  const EquipmentList items = GetEquipmentsToShowInCollection(_slotTypes, _dataTypes);
  ClearButtons();
  // With a minimum of 20, 7 items give 20 cells, 13 of them empty, and 25 items give 25.
  filledCount = std::max(static_cast<int>(items.size()), settings.MinButtonsAmount);
  SpawnButtons(filledCount);

  const auto detector = NewEquipmentCollectionItemsDetector::Instance();
  for (size_t i = 0; i < items.size(); ++i) {
    const EquipmentPtr& item = items[i];
    // SpawnButtons leaves its cells hidden and SetSettings doesn't turn the graphic on, so a cell
    // without this call would hold an item that can't be seen.
    spawnedButtons[i]->Show();
    spawnedButtons[i]->SetSettings(EquipmentButton::EquipmentSettings(
        item, settings.RarityFramesSettings, settings.EquipmentTypeIcons.GetEquipmentTypeIcon(item->GetSlotType()),
        detector && detector->IsNewEquipment(item->GetId())));
  }

  if (detector) {
    // Must follow the loop, which asks the detector about each item.
    detector->ClearNewEquipment();
  } else {
    Logger::LogError("EquipmentCollectionController: new equipment detector instance not found!");
  }
}

void EquipmentCollectionSpawner::SpawnButtons(int _count) {
  for (int i = 0; i < _count; ++i) {
    EquipmentButton& cell = TakeCell(settings.EquipmentButtonPrefab, *settings.UIParent);
    cell.ResetAndHide();
    cell.OnEquipmentButtonClicked.Add(this, [this](EquipmentButton& _cell) { OnButtonClicked.Raise(_cell); });
    spawnedButtons.push_back(cell);
  }
}

void EquipmentCollectionSpawner::SetPaddedCount(int _cells) {
  const int count = std::max(_cells, filledCount);
  // Only empty cells at the end are given back. With 20 cells, 12 of them needed by the last fill,
  // a request for 15 frees five and a request for 8 frees eight.
  while (static_cast<int>(spawnedButtons.size()) > count && !spawnedButtons.back()->GetData()) {
    FreeButton(spawnedButtons.back());
    spawnedButtons.pop_back();
  }
  // Zero or a negative number spawns nothing, as when the loop stopped early at a cell that holds
  // an item.
  SpawnButtons(count - static_cast<int>(spawnedButtons.size()));
}

void EquipmentCollectionSpawner::HideEquipmentInCollection(const EquipmentData& _data) {
  const auto cell = std::ranges::find_if(spawnedButtons, [&](const Ref<EquipmentButton>& _cell) {
    return _cell->GetData() && _cell->GetData()->CompareTo(_data);
  });
  if (cell == spawnedButtons.end()) {
    return Logger::LogError("Equipment collection spawner: can't hide equipment in collection, equipment not found " +
                            _data.UniqueEquipmentData.ConstantDataIndentifier);
  }
  (*cell)->ResetAndHide();
  (*cell)->GetTransform().SetAsLastSibling();
  // Keeps the list in step with the move to the last sibling: hiding B in A, B, C gives A, C, B.
  // SetPaddedCount relies on empty cells being at the back.
  std::rotate(cell, cell + 1, spawnedButtons.end());
}

void EquipmentCollectionSpawner::ClearButtons() {
  for (const Ref<EquipmentButton>& cell : std::exchange(spawnedButtons, {})) FreeButton(cell);
  // The minimum no longer holds until the next fill, so SetPaddedCount(3) would now leave three
  // cells.
  filledCount = 0;
}

void EquipmentCollectionSpawner::FreeButton(const Ref<EquipmentButton>& _cell) {
  _cell->ResetAndHide();
  _cell->OnEquipmentButtonClicked.Remove(this);
  MainFactory::Instance()->MakePrefabProductFree(*_cell);
}

EquipmentList EquipmentCollectionSpawner::GetEquipmentsToShowInCollection(const SlotTypes& _slotTypes,
                                                                          const DataTypes& _dataTypes) {
  EquipmentList items;
  for (const EquipmentManager::DataType dataType : _dataTypes) {
    for (EquipmentPtr& item : EquipmentManager::Instance()->GetEquipmentData(dataType)) {
      // Items arrive in the order of the data types, and the stable sort keeps that order between
      // equals. An empty list of slots lets nothing through.
      if (std::ranges::find(_slotTypes, item->GetSlotType()) != _slotTypes.end()) items.push_back(std::move(item));
    }
  }
  SortEquipment(items);
  return items;
}

void EquipmentCollectionSpawner::SortEquipment(EquipmentList& _items) {
  // Tuples compare from the left, so a level 1 item of higher rarity comes before a level 50 item
  // of lower rarity. Level counts only between items with the same rarity, slot and identifier.
  std::ranges::stable_sort(_items, std::greater(), [](const EquipmentPtr& _item) {
    return std::tuple(_item->GetRarity(), _item->GetSlotType(),
                      std::string_view(_item->UniqueEquipmentData.ConstantDataIndentifier), _item->GetLevel());
  });
}

void CurrencyCollectionSpawner::SetCurrencyCollectionToButtons(const std::vector<CurrencyType>& _currencies,
                                                               Ref<CollectionButton> _prefab, Transform& _parent) {
  ClearButtons();
  for (const CurrencyType currency : _currencies) {
    CollectionButton& cell = TakeCell(_prefab, _parent);
    cell.OnClick.Add(this, &CurrencyCollectionSpawner::ButtonClicked);
    // A prefab that is a plain CollectionButton would still show the icon and balance, but its
    // taps would end in the error of ButtonClicked, as it can't tell its currency.
    cell.SetSettings(CurrencyCollectionButton::CurrencyButtonSettings(currency));
    spawnedButtons.push_back(cell);
  }
}

void CurrencyCollectionSpawner::ClearButtons() {
  // The list is emptied first, so it never refers to cells that are already back in the pool.
  for (const Ref<CollectionButton>& cell : std::exchange(spawnedButtons, {})) {
    cell->GetObject().SetActive(false);
    cell->OnClick.Remove(this);
    MainFactory::Instance()->MakePrefabProductFree(*cell);
  }
}

void CurrencyCollectionSpawner::ButtonClicked(ButtonBase& _button) {
  if (const auto* cell = dynamic_cast<CurrencyCollectionButton*>(&_button)) {
    OnCurrencyClicked.Raise(cell->GetCurrencyType());
  } else {
    Logger::LogError("CurrencyCollectionSpawner: wrong type of button detected!");
  }
}

}  // namespace Prototypes::Equipment
