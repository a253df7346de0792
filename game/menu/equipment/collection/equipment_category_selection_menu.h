#pragma once

#include <vector>

#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/equipment/items/unique_equipment_data.h"

namespace Prototypes::Equipment {

// One filter above a grid of items. It looks selected, deselected or switched off.
class EquipmentCategoryButton : public ButtonBase {
 public:
  // Means nothing on the button for all categories.
  EquipmentSlotType GetEquipmentCategory() const { return equipmentCategory; }

  void SetSelectedButtonVisuals() { SetLook(true); }
  void SetDeselectedButtonVisuals() { SetLook(false); }
  void SetInteractive(bool _interactive);
  void SetButtonRendererColor(const Color& _color) { buttonRenderer->SetColor(_color); }

 private:
  void SetLook(bool _isSelected);

  EquipmentSlotType equipmentCategory{};
  std::vector<Ref<Object>> selectedButtonVisuals;
  std::vector<Ref<Object>> deselectedButtonVisuals;
  Ref<Graphic> buttonRenderer;
  Color selectedColor;
  Color deselectedColor;
  Color disabledColor;
  bool isSelected = false;
  BOOST_DESCRIBE_CLASS(EquipmentCategoryButton, (ButtonBase), (), (),
                       (equipmentCategory, selectedButtonVisuals, deselectedButtonVisuals, buttonRenderer,
                        selectedColor, deselectedColor, disabledColor))
};

// The row of filters: one for all items and one for each slot. Only a tap raises its events.
class EquipmentCategorySelectionMenu : public Component {
 public:
  void SelectAllCategoriesButton() { SelectButton(*allCategoriesButton); }
  // Changes only the look: the button that ignores taps stays the one selected before.
  void SelectCategoryType(EquipmentSlotType _slotType);

  void SetButtonsInteraction(bool _interactive);
  void SetButtonCategoryButtonInteraction(EquipmentSlotType _slotType, bool _interactive);

  Event<> OnAllCategoriesSelected;
  Event<EquipmentSlotType> OnEquipmentCategorySelected;

 private:
  void OnFirstFrame() override;

  std::vector<Ref<EquipmentCategoryButton>> GetAllButtons() const;
  void ButtonClicked(ButtonBase& _button);
  void SelectButton(EquipmentCategoryButton& _button);

  Ref<EquipmentCategoryButton> allCategoriesButton;
  std::vector<Ref<EquipmentCategoryButton>> categoryButtons;
  Ref<EquipmentCategoryButton> selectedCategoryButton;
  BOOST_DESCRIBE_CLASS(EquipmentCategorySelectionMenu, (Component), (), (), (allCategoriesButton, categoryButtons))
};

}  // namespace Prototypes::Equipment
