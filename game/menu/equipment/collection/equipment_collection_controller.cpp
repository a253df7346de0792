/*
 * Fills a scrolling grid with item cells for a set of slot types and, if switched on, a second
 * group of currency cells. Showing everything and showing one category both end in
 * ShowEquipmentCollection, which builds the item spawner on first use and marks the grid as
 * filled. A later OnLateUpdate then pads the grid to suit the height of the view. Filter clicks
 * are handled from ShowCollection until ClearCollection.
 */
#include "game/menu/equipment/collection/equipment_collection_controller.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/currency/currency_manager.h"
#include "game/menu/equipment/collection/equipment_category_selection_menu.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/popups/product_info_popup.h"
#include "game/menu/rewards/blueprints_helper.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {

void EquipmentCollectionController::ShowCollection(bool _categoryButtonsInteractive) {
  ShowAllCategoriesEquipment();
  categorySelectionMenu->SelectAllCategoriesButton();
  categorySelectionMenu->SetButtonsInteraction(_categoryButtonsInteractive);
  // Connected last, so on a first showing nothing raised while the filter buttons are being set up
  // can trigger a second fill.
  SetListenersState(true);
}

void EquipmentCollectionController::ShowAllCategoriesEquipment() {
  ShowEquipmentCollection(platform::EnumValues<EquipmentSlotType>(), equipmentDataTypesToUse);
}

void EquipmentCollectionController::ShowEquipmentCategory(EquipmentSlotType _slotType) {
  ShowEquipmentCollection({_slotType}, equipmentDataTypesToUse);
}

void EquipmentCollectionController::ShowEquipmentCollection(const SlotTypes& _slotTypes, const DataTypes& _dataTypes) {
  TryInit();
  equipmentCollectionSpawner->SetEquipmentCollectionToButtons(_slotTypes, _dataTypes);
  isFilled = true;
  // An empty optional is unequal to every height, so the next late update pads the new contents
  // even if the window has kept its size.
  filledViewHeight.reset();

  // Done before the early return, because the titles also have to be hidden when currencies are
  // switched off.
  for (const Ref<Object>& title : currencyTitles) title->SetActive(showCurrencyCollection);
  if (!showCurrencyCollection) return;
  currencyCollectionSpawner.SetCurrencyCollectionToButtons(
      BlueprintsHelper::ConvertEquipmentTypeToBlueprintType(_slotTypes), currencyButtonPrefab,
      *currencyCollectionParent);
}

// May be called before the first fill, when there is no item spawner yet. Dropping isFilled also
// keeps OnLateUpdate out of FillView, which uses the spawner unchecked.
void EquipmentCollectionController::ClearCollection() {
  if (equipmentCollectionSpawner) equipmentCollectionSpawner->ClearButtons();
  isFilled = false;
  currencyCollectionSpawner.ClearButtons();
  SetListenersState(false);
}

// Returns null after logging an error if no cell has been spawned, so callers have to check the
// result.
Ref<EquipmentButton> EquipmentCollectionController::GetFirstEquipmentButton() const {
  const auto cells = GetSpawnedButtons();
  if (!cells.empty()) return cells.front();
  Logger::LogError("Can't return first equipment button, equipment buttons count is 0");
  return nullptr;
}

EquipmentCollectionSpawner::Buttons EquipmentCollectionController::GetSpawnedButtons() const {
  if (!equipmentCollectionSpawner) return {};
  return equipmentCollectionSpawner->GetSpawnedButtons();
}

void EquipmentCollectionController::OnLateUpdate() {
  if (!isFilled || filledViewHeight == scrollRect->GetViewport().GetSize().y) return;
  // Stored before padding, so each fill gets one attempt per height instead of a new measurement
  // every frame.
  filledViewHeight = scrollRect->GetViewport().GetSize().y;
  FillView();
}

// Pads the grid with whole rows of empty cells for as long as they fit in the view below what it shows, so that a
// tall window shows more of the shelf's rows instead of bare shelf. A short window keeps the authored minimum.
void EquipmentCollectionController::FillView() {
  // Earlier padding has to go first, or it would be measured as part of the content and counted
  // again among the cells.
  equipmentCollectionSpawner->SetPaddedCount(0);
  const Ref<GridLayout> grid = equipmentButtonsParent->GetComponent<GridLayout>();
  const std::optional<float> needed = Layout::Measure(scrollRect->GetContent(), 1);
  if (!grid || !needed) return;
  // The cast drops the fraction, so only whole rows count. A view 900 high with 500 needed and a
  // row pitch of 150 has room for 400 / 150 = 2.67, which gives 2 rows. Content taller than the
  // view gives zero or less and adds nothing.
  const int rowsToAdd = static_cast<int>((scrollRect->GetViewport().GetSize().y - *needed) / grid->GetRowPitch());
  if (rowsToAdd <= 0) return;
  const int columns = grid->CountColumns();
  const int cells = static_cast<int>(GetSpawnedButtons().size());
  // The value is a total, not a number of extra cells. The division rounds a partly filled row up:
  // 7 cells in 4 columns make (7 + 3) / 4 = 2 rows, and 2 more rows give 4 * 4 = 16 cells.
  equipmentCollectionSpawner->SetPaddedCount(((cells + columns - 1) / columns + rowsToAdd) * columns);
}

// The check makes this cheap to call on each fill and keeps the two click handlers from being
// added more than once.
void EquipmentCollectionController::TryInit() {
  if (equipmentCollectionSpawner) return;
  const EquipmentManager& inventory = *EquipmentManager::Instance();
  equipmentCollectionSpawner.emplace(
      EquipmentCollectionSpawner::Settings{inventory.GetRaritySettings(), equipmentButtonPrefab, equipmentButtonsParent,
                                           minButtonsAmount, inventory.GetEquipmentTypeIconsSettings()});
  // Passing clicks on through the controller's own event lets others subscribe before the spawner
  // exists.
  equipmentCollectionSpawner->OnButtonClicked.Add(this,
                                                  [this](EquipmentButton& _cell) { OnButtonClicked.Raise(_cell); });
  currencyCollectionSpawner.OnCurrencyClicked.Add(this, &CurrencyClicked);
}

// Removing first means that repeated calls with true still leave a single handler on each event.
void EquipmentCollectionController::SetListenersState(bool _isListening) {
  categorySelectionMenu->OnAllCategoriesSelected.Remove(this);
  categorySelectionMenu->OnEquipmentCategorySelected.Remove(this);
  if (!_isListening) return;
  categorySelectionMenu->OnAllCategoriesSelected.Add(this, [this] {
    ShowAllCategoriesEquipment();
    ScrollToTop();
  });
  categorySelectionMenu->OnEquipmentCategorySelected.Add(this, [this](EquipmentSlotType _slotType) {
    ShowEquipmentCategory(_slotType);
    ScrollToTop();
  });
}

void EquipmentCollectionController::ScrollToTop() { UIUtility::ScrollToScrollRectTop(*scrollRect); }

void EquipmentCollectionController::CurrencyClicked(CurrencyType _currencyType) {
  const Currency::CurrencyData* currency = Currency::CurrencyManager::GetCurrencyData(_currencyType);
  // A currency without data opens no card.
  if (!currency) return;
  MainMenu::ProductInfoPopup::InfoPopupSettings card;
  card.Title = currency->title;
  card.DescriptionInTitle = "Used in equipment level-up";
  card.Icon = currency->icon;
  card.Descriptions = {{Sprite(), currency->description, Vec2()}};
  MainMenu::MainMenuManager::UIManager().ShowProductInfoPopup(card);
}

}  // namespace Prototypes::Equipment
