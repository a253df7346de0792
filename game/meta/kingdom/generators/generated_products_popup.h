#pragma once

#include <vector>

#include "game/menu/popups/main_menu_popup.h"
#include "game/meta/kingdom/generators/products_generators_controller.h"

namespace engine {
class Slider;
}

namespace Prototypes::Kingdom {

// Shows what a generator house has made and how full it is, and offers to collect that once, or twice for an ad. The
// house does the collecting.
class GeneratedProductsPopup : public MainMenu::MainMenuPopup {
 public:
  struct Settings : SettingsBase {
    GeneratedProductList GeneratedProducts;
    Callback<> OnCollectedProductsClicked;
    Callback<> OnCollectedProducts2XClicked;
    Callback<> OnClosedStarted;
    bool UseProgressBar = false;
    float ProgressBarFill = 0;
  };

  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;
  // Also takes the dimmed background back from a popup that was shown over this one.
  void UpdateSettings(const Settings& _settings);

  bool IsOpened() const { return isOpened; }
  const GeneratedProductList& GetProducts() const { return settings.GeneratedProducts; }

 private:
  void OnCreate() override;
  void HideAnimationOver() override;

  void CollectProductsButtonClicked() const { TryCollect(settings.OnCollectedProductsClicked); }
  void CollectProductsButton2xClicked() const { TryCollect(settings.OnCollectedProducts2XClicked); }
  void TryCollect(const Callback<>& _collect) const;
  static bool ContainsProducts(const GeneratedProductList& _products);
  void ReleaseRows();

  Ref<ProductDescription> productDescriptionPrefab;
  Ref<Transform> productDescriptionsParent;
  Ref<Slider> progressBar;
  Ref<Button> collectProductsButton;
  Ref<Button> collectProductsButton2X;
  Ref<Button> closeButton;

  std::vector<Ref<ProductDescription>> spawnedProductsDescriptions;
  bool isOpened = false;
  Settings settings;
  BOOST_DESCRIBE_CLASS(GeneratedProductsPopup, (MainMenu::MainMenuPopup), (), (),
                       (productDescriptionPrefab, productDescriptionsParent, progressBar, collectProductsButton,
                        collectProductsButton2X, closeButton))
};

}  // namespace Prototypes::Kingdom
