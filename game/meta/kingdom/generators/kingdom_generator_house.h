/*
 * Declares the kind of house that joins a KingdomHouse to a group of generators and to the popup
 * that lists their products. State changes and opening arrive through the virtual methods of
 * KingdomHouse, and the plain collect button ends in Collect with a count of 1.
 */
#pragma once

#include "game/meta/kingdom/generators/generated_products_popup.h"
#include "game/meta/kingdom/houses/kingdom_house.h"

namespace Prototypes::Kingdom {

// A house that makes currencies over time. It is restored with a day's work already done, so that it pays at once.
class KingdomGeneratorHouse : public KingdomHouse {
 public:
  // Init in the base class does not come through here, so this override runs on a change of state
  // and not when a saved state is loaded.
  void ChangeState(HouseState _state) override;
  void OpenHouse() override;
  void CloseHouse() override;

  ProductsGeneratorsController& GetGeneratorsController() const { return *generatorsController; }
  // Worked out anew at each call, so two calls a minute apart can differ.
  GeneratedProductList GetGeneratedProducts() const { return generatorsController->GetGeneratedProducts(); }

 private:
  void TryDetectFirstGeneratorStart() const;

  GeneratedProductsPopup::Settings GetGeneratedProductsPopupSettings();
  void UpdateGeneratedProductsPopupSettings();
  void TryHideGeneratedProductsPopup() const;

  void OnCollectButtonClicked() { Collect(1); }
  void OnCollect2XButtonClicked();
  void GiveDoubleProducts();
  void Collect(int _times);
  void ShowRewardsPopup(const GeneratedProductList& _products);
  void TrackGeneratorRewardCollected() const;

  Ref<ProductsGeneratorsController> generatorsController;
  Ref<GeneratedProductsPopup> generatedProductsPopup;
  BOOST_DESCRIBE_CLASS(KingdomGeneratorHouse, (KingdomHouse), (), (), (generatorsController, generatedProductsPopup))
};

}  // namespace Prototypes::Kingdom
