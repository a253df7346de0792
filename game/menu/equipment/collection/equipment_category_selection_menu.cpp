/*
 * Runs a row of filter buttons in which a tap selects one and tells listeners which. ButtonClicked
 * skips the button already selected; otherwise SelectButton repaints the row and stores the
 * choice, and then the event goes out. Switching buttons on or off leaves the stored choice alone.
 */
#include "game/menu/equipment/collection/equipment_category_selection_menu.h"

#include "engine/core/type_name.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {

void EquipmentCategoryButton::SetInteractive(bool _interactive) {
  GetButton()->SetInteractable(_interactive);
  // The disabled colour wins over the selection, but isSelected is kept, so switching the button
  // on again brings back the right colour.
  SetButtonRendererColor(!_interactive ? disabledColor : isSelected ? selectedColor : deselectedColor);
}

void EquipmentCategoryButton::SetLook(bool _isSelected) {
  isSelected = _isSelected;
  // Doesn't look at whether taps are on, so the disabled colour needs a SetInteractive(false)
  // after this call.
  SetButtonRendererColor(isSelected ? selectedColor : deselectedColor);
  for (const Ref<Object>& visual : selectedButtonVisuals) visual->SetActive(isSelected);
  for (const Ref<Object>& visual : deselectedButtonVisuals) visual->SetActive(!isSelected);
}

void EquipmentCategorySelectionMenu::OnFirstFrame() {
  for (const auto& button : GetAllButtons()) button->OnClick.Add(this, &EquipmentCategorySelectionMenu::ButtonClicked);
}

void EquipmentCategorySelectionMenu::SelectCategoryType(EquipmentSlotType _slotType) {
  bool isFound = false;
  // This button is not in categoryButtons, so the loop below would leave it looking selected.
  allCategoriesButton->SetDeselectedButtonVisuals();
  for (const auto& button : categoryButtons) {
    // The loop doesn't stop at a match, because the buttons after it must still be deselected.
    // Without a match the whole row ends up deselected.
    const bool isMatch = button->GetEquipmentCategory() == _slotType;
    isMatch ? button->SetSelectedButtonVisuals() : button->SetDeselectedButtonVisuals();
    isFound |= isMatch;
  }
  if (isFound) return;
  Logger::LogError("Equipment categories menu: can't activate equipment category " + platform::EnumName(_slotType) +
                   " this category button not found");
}

void EquipmentCategorySelectionMenu::SetButtonsInteraction(bool _interactive) {
  for (const auto& button : GetAllButtons()) button->SetInteractive(_interactive);
}

void EquipmentCategorySelectionMenu::SetButtonCategoryButtonInteraction(EquipmentSlotType _slotType,
                                                                        bool _interactive) {
  for (const auto& button : categoryButtons) {
    // Only the first button of the slot is switched; a slot without one is passed over without an
    // error.
    if (button->GetEquipmentCategory() == _slotType) return button->SetInteractive(_interactive);
  }
}

std::vector<Ref<EquipmentCategoryButton>> EquipmentCategorySelectionMenu::GetAllButtons() const {
  // Works on a copy, so adding the button for all categories doesn't turn it into one of the slot
  // filters.
  std::vector<Ref<EquipmentCategoryButton>> buttons = categoryButtons;
  buttons.push_back(allCategoriesButton);
  return buttons;
}

void EquipmentCategorySelectionMenu::ButtonClicked(ButtonBase& _button) {
  auto* button = dynamic_cast<EquipmentCategoryButton*>(&_button);
  if (!button) {
    return Logger::LogError("Equipment category selection menu: wrong type of button detected, expected type: " +
                            TypeName(typeid(EquipmentCategoryButton)));
  }
  if (button == selectedCategoryButton.Get()) return;

  // The choice is stored before the event, so a listener that selects another button has the last
  // word.
  SelectButton(*button);
  if (button == allCategoriesButton.Get()) {
    OnAllCategoriesSelected.Raise();
  } else {
    OnEquipmentCategorySelected.Raise(button->GetEquipmentCategory());
  }
}

void EquipmentCategorySelectionMenu::SelectButton(EquipmentCategoryButton& _button) {
  // Clears the whole row and not just the stored button, since SelectCategoryType may have left a
  // different one looking selected.
  for (const auto& button : GetAllButtons()) button->SetDeselectedButtonVisuals();
  _button.SetSelectedButtonVisuals();
  selectedCategoryButton = _button;
}

}  // namespace Prototypes::Equipment
