/*
 * Joins a house's generators to the popup that shows and collects their products. Opening the
 * house builds the popup's settings from the current state of the generators, with callbacks that
 * lead back here. Collecting gives the products, shows them in a rewards popup and restarts the
 * generators. The products popup is refreshed through the callback passed along with the rewards.
 */
#include "game/meta/kingdom/generators/kingdom_generator_house.h"

#include "game/framework/prices/ads_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/menu/rewards/reward_data.h"
#include "game/meta/kingdom/kingdom_analytics.h"

namespace Prototypes::Kingdom {

using MainMenu::MainMenuUI;

void KingdomGeneratorHouse::ChangeState(HouseState _state) {
  if (_state == HouseState::Restored) TryDetectFirstGeneratorStart();
  KingdomHouse::ChangeState(_state);
}

void KingdomGeneratorHouse::TryDetectFirstGeneratorStart() const {
  // Generators that already work are left alone, so entering Restored again does not fill them up
  // again. On the first start they begin with the maximum of products, so a newly restored house
  // has something to collect.
  if (generatorsController->IsAnyGeneratorsWorking()) return;
  generatorsController->TryStartGenerators();
  generatorsController->SetMaxProductsInAllWorkingGenerators();
}

void KingdomGeneratorHouse::OpenHouse() {
  MainMenuUI::Instance()->SetBottomUIState(false);
  generatedProductsPopup->ShowPopup(GetGeneratedProductsPopupSettings());
}

// Runs both when the house is closed and when its popup starts to close. Called from outside, it
// hides the popup, whose callback calls it once more; by then the popup counts as closed, so the
// second pass ends there.
void KingdomGeneratorHouse::CloseHouse() {
  MainMenuUI::Instance()->SetBottomUIState(true);
  TryHideGeneratedProductsPopup();
}

GeneratedProductsPopup::Settings KingdomGeneratorHouse::GetGeneratedProductsPopupSettings() {
  GeneratedProductsPopup::Settings settings;
  settings.GeneratedProducts = GetGeneratedProducts();
  settings.OnCollectedProductsClicked = {this, &KingdomGeneratorHouse::OnCollectButtonClicked};
  settings.OnCollectedProducts2XClicked = {this, &KingdomGeneratorHouse::OnCollect2XButtonClicked};
  settings.OnClosedStarted = {this, &KingdomGeneratorHouse::CloseHouse};
  settings.UseProgressBar = true;
  settings.ProgressBarFill = generatorsController->GetGeneratorsOverallCompletionPercentage();
  return settings;
}

void KingdomGeneratorHouse::UpdateGeneratedProductsPopupSettings() {
  // A closed popup must not be updated, since that would spawn rows and bring back the dimmed
  // background.
  if (generatedProductsPopup->IsOpened()) generatedProductsPopup->UpdateSettings(GetGeneratedProductsPopupSettings());
}

void KingdomGeneratorHouse::TryHideGeneratedProductsPopup() const {
  if (generatedProductsPopup->IsOpened()) generatedProductsPopup->HidePopup();
}

void KingdomGeneratorHouse::OnCollect2XButtonClicked() {
  const auto adEnded = [this](bool _watched) {
    // An ad that was not watched to its reward gives nothing and leaves the generators as they
    // are. The amounts are read when this callback runs, not at the click.
    if (_watched) GiveDoubleProducts();
  };
  AdsManager::ShowAds(AdsType::RewardedAd, {this, adEnded});
}

void KingdomGeneratorHouse::GiveDoubleProducts() {
  // Collect already sends the usual reward event; the ad event below comes on top of it.
  Collect(2);
  AnalyticsManager::GetTracker<MonetizationTracker>().TrackEvent(
      MonetizationCategory::Ads, "KingdomGenerator2XReward_" + platform::EnumName(GetHouseName()));
}

// Gives the products _times over and shows the sum: an amount of 30 with _times 2 is given as 30
// twice and shown as 60. The amounts are read after giving and before the restart, so this relies
// on giving to leave them in place.
void KingdomGeneratorHouse::Collect(int _times) {
  for (int i = 0; i < _times; ++i) generatorsController->GiveGeneratedProducts();
  GeneratedProductList given = GetGeneratedProducts();
  for (GeneratedProduct& product : given) product.ProductAmount *= _times;
  ShowRewardsPopup(given);
  generatorsController->RestartWorkingGenerators();
  TrackGeneratorRewardCollected();
}

// Only displays the amounts, which Collect has already given and multiplied.
void KingdomGeneratorHouse::ShowRewardsPopup(const GeneratedProductList& _products) {
  RewardList rows;
  for (const GeneratedProduct& product : _products) {
    rows.push_back(std::make_shared<RewardData>(product.ProductIcon, std::to_string(product.ProductAmount)));
  }
  MainMenuUI::Instance()->ShowRewardsPopup(std::move(rows),
                                           {this, &KingdomGeneratorHouse::UpdateGeneratedProductsPopupSettings});
}

void KingdomGeneratorHouse::TrackGeneratorRewardCollected() const {
  TrackKingdomEvent("GeneratorRewardCollected", platform::EnumName(GetHouseName()));
}

}  // namespace Prototypes::Kingdom
