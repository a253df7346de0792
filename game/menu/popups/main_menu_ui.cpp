/*
 * Hands requests from the menu on to the popups and bars it refers to, and looks up buttons
 * through an index of its own object. It keeps no popup state: whether one is open is known to the
 * popup alone.
 */
#include "game/menu/popups/main_menu_ui.h"

#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/menu/popups/product_info_popup.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/popups/unlocked_popup.h"

namespace Prototypes::MainMenu {

void MainMenuUI::ShowRewardsPopup(const SettingsBase& _settings) { rewardsPopup->ShowPopup(_settings); }

void MainMenuUI::ShowRewardsPopup(RewardList _rewards, Callback<> _onExitStarted) {
  RewardsPopup::Settings settings;
  settings.Rewards = std::move(_rewards);
  settings.OnExitStarted = std::move(_onExitStarted);
  // A single argument picks the overload above, so this does not call itself. The settings live
  // only until it returns, so the popup has to copy what it needs later, as RewardsPopup does.
  ShowRewardsPopup(settings);
}

void MainMenuUI::ShowUnlockedPopup(const SettingsBase& _settings) { unlockedPopup->ShowPopup(_settings); }

void MainMenuUI::ShowProductInfoPopup(const SettingsBase& _settings) { productInfoPopup->ShowPopup(_settings); }

void MainMenuUI::SetAdditionalUIState(bool _shown) {
  topBars->SetActive(_shown);
  SetBottomUIState(_shown);
}

void MainMenuUI::SetBottomUIState(bool _shown) { bottomBar->GetObject().SetActive(_shown); }

void MainMenuUI::SetPopupsBackgroundState(bool _onScreen, Ref<Transform> _parent, Callback<> _onBackgroundClick,
                                          int _siblingIndex) {
  GlobalUIManager::Instance()->GetPopupsBackground().SetPopupsBackgroundState(
      _onScreen, _parent, std::move(_onBackgroundClick), _siblingIndex);
}

Ref<ButtonBase> MainMenuUI::TryGetButtonByIdentifier(std::string_view _identifier) {
  return GetButtonsHolder().TryGetButtonByIdentifier(_identifier);
}

const ButtonsHolder& MainMenuUI::GetButtonsHolder() {
  // Built once, by OnFirstFrame or by a lookup that comes before it, and then reused.
  if (!buttonsHolder) buttonsHolder.emplace(GetObject());
  return *buttonsHolder;
}

}  // namespace Prototypes::MainMenu
