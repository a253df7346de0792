/*
 * Fills a popup with one pooled row for each product and passes clicks on to the callbacks in its
 * settings. The flag isOpened turns false as soon as closing starts, while the rows stay until the
 * hide animation is over. Between those two moments the popup is still visible but no longer
 * collects anything.
 */
#include "game/meta/kingdom/generators/generated_products_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/ui/global/global_ui_manager.h"

namespace Prototypes::Kingdom {
namespace {

const Vec2 ROW_ICON_SIZE{120, 120};

}  // namespace

void GeneratedProductsPopup::OnCreate() {
  collectProductsButton->OnClick.Add(this, &GeneratedProductsPopup::CollectProductsButtonClicked);
  collectProductsButton2X->OnClick.Add(this, &GeneratedProductsPopup::CollectProductsButton2xClicked);
  closeButton->OnClick.Add(this, &GeneratedProductsPopup::HidePopup);
}

void GeneratedProductsPopup::ShowPopup(const SettingsBase& _settings) {
  // Settings of another popup's type leave this one closed and unchanged.
  const Settings* given = TryConvertToSettings<Settings>(_settings);
  if (!given) return;
  UpdateSettings(*given);
  isOpened = true;
  MainMenuPopup::ShowPopup(_settings);
}

void GeneratedProductsPopup::UpdateSettings(const Settings& _settings) {
  settings = _settings;
  SetPopupsBackgroundState(true);
  // The popup may be refreshed while open, so the old rows go back first; otherwise the new ones
  // would be added below them.
  ReleaseRows();
  for (const GeneratedProduct& product : settings.GeneratedProducts) {
    ProductDescription& row = MainFactory::Instance()->GetPrefabProductUI(productDescriptionPrefab);
    row.GetTransform().SetParent(productDescriptionsParent, Keep::Local);
    // Keep::Local retains whatever scale the row had, so it is set to 1 here.
    row.GetTransform().SetLocalScale(Vec3(1));
    row.SetProductDescription({product.ProductIcon, std::to_string(product.ProductAmount), ROW_ICON_SIZE});
    spawnedProductsDescriptions.push_back(row);
  }
  if (settings.UseProgressBar) progressBar->SetValue(settings.ProgressBarFill);
}

void GeneratedProductsPopup::HidePopup() {
  // Clearing the flag first makes a repeated call do nothing. That matters because OnClosedStarted
  // may lead back to code that hides this popup.
  if (!std::exchange(isOpened, false)) return;
  MainMenuPopup::HidePopup();
  settings.OnClosedStarted();
}

void GeneratedProductsPopup::HideAnimationOver() {
  // Done here and not in HidePopup, so that the rows do not vanish while the popup is still
  // shrinking.
  ReleaseRows();
  MainMenuPopup::HideAnimationOver();
}

void GeneratedProductsPopup::TryCollect(const Callback<>& _collect) const {
  // The buttons can still be hit while the popup shrinks.
  if (!isOpened) return;
  if (ContainsProducts(settings.GeneratedProducts)) return _collect();
  GlobalUIManager::Instance()->ShowMessage("No rewards available. Try again later!");
}

// Rows with an amount of 0 do not count, so a list can have entries and still hold nothing to
// collect.
bool GeneratedProductsPopup::ContainsProducts(const GeneratedProductList& _products) {
  return std::ranges::any_of(_products, [](const GeneratedProduct& _product) { return _product.ProductAmount > 0; });
}

void GeneratedProductsPopup::ReleaseRows() {
  // The exchange empties the member before the rows are returned, so a second call cannot free the
  // same row twice.
  for (const Ref<ProductDescription>& row : std::exchange(spawnedProductsDescriptions, {})) {
    MainFactory::Instance()->MakePrefabProductFree(*row);
  }
}

}  // namespace Prototypes::Kingdom
