#pragma once

#include <optional>
#include <vector>

#include "game/menu/equipment/collection/collection_spawners.h"

namespace engine {
class ScrollView;
}

namespace Prototypes::Equipment {

class EquipmentCategorySelectionMenu;

// A grid of the player's items under a row of slot filters, with the blueprints of the shown slots below it if wanted.
class EquipmentCollectionController : public Component {
 public:
  // Every slot, with the filters following from now on.
  void ShowCollection(bool _categoryButtonsInteractive);
  void ShowAllCategoriesEquipment();
  void ShowEquipmentCategory(EquipmentSlotType _slotType);
  virtual void ShowEquipmentCollection(const SlotTypes& _slotTypes, const DataTypes& _dataTypes);
  void ClearCollection();

  static void SortEquipment(EquipmentList& _items) { EquipmentCollectionSpawner::SortEquipment(_items); }
  Ref<EquipmentButton> GetFirstEquipmentButton() const;

  Event<EquipmentButton&> OnButtonClicked;

 protected:
  // In the order of the last fill.
  EquipmentCollectionSpawner::Buttons GetSpawnedButtons() const;

  void ScrollToTop();

  Ref<EquipmentCategorySelectionMenu> categorySelectionMenu;

 private:
  // The view's height is known only once the window has been laid out, and may change with it.
  void OnLateUpdate() override;
  void FillView();
  void TryInit();
  void SetListenersState(bool _isListening);
  static void CurrencyClicked(CurrencyType _currencyType);

  DataTypes equipmentDataTypesToUse;
  Ref<ScrollView> scrollRect;
  Ref<Transform> equipmentButtonsParent;
  Ref<EquipmentButton> equipmentButtonPrefab;
  int minButtonsAmount = 6;
  bool showCurrencyCollection = false;
  Ref<CollectionButton> currencyButtonPrefab;
  Ref<Transform> currencyCollectionParent;
  std::vector<Ref<Object>> currencyTitles;

  std::optional<EquipmentCollectionSpawner> equipmentCollectionSpawner;
  CurrencyCollectionSpawner currencyCollectionSpawner;
  bool isFilled = false;
  std::optional<float> filledViewHeight;
  BOOST_DESCRIBE_CLASS(EquipmentCollectionController, (Component), (), (categorySelectionMenu),
                       (equipmentDataTypesToUse, scrollRect, equipmentButtonsParent, equipmentButtonPrefab,
                        minButtonsAmount, showCurrencyCollection, currencyButtonPrefab, currencyCollectionParent,
                        currencyTitles))
};

}  // namespace Prototypes::Equipment
