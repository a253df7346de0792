/*
 * Forwards calls from the run to the widgets and popups that UIManager refers to. Settings travel
 * as SettingsBase, and the receiving popup converts them to its own type; PausePopup, ResultsPopup
 * and LuckySpinPopup return without opening when the type does not match. The class keeps no state
 * of its own about what is open.
 */
#include "game/run/ui/ui_manager.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/framework/audio/audio_manager.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/popups/unlocked_popup.h"
#include "game/run/hud/gameplay_timer_ui.h"
#include "game/run/hud/health_bar.h"
#include "game/run/hud/ui_info_text.h"
#include "game/run/ui/level_up/level_up_popup.h"
#include "game/run/ui/lucky_spin_popup.h"
#include "game/run/ui/pause_popup.h"
#include "game/run/ui/results_popup.h"
#include "game/run/ui/revival_popup.h"

namespace Prototypes::Duvodoved::Gameplay {

void UIManager::SetOnPauseButtonClickListener(Callback<> _onPauseClicked) {
  pauseButton->OnClick.Add(std::move(_onPauseClicked));
}

void UIManager::SetPauseButtonInteractable(bool _interactable) { pauseButton->SetInteractable(_interactable); }

void UIManager::ShowPausePopup(const SettingsBase& _settings) { pausePopup->ShowPopup(_settings); }

void UIManager::DeactivatePausePopupHomeButton() { pausePopup->DeactivateHomeButton(); }

void UIManager::ShowLevelUpPopup(const SettingsBase& _settings) { levelUpPopup->ShowPopup(_settings); }

void UIManager::ShowRevivalPopup(const SettingsBase& _settings) { revivalPopup->ShowPopup(_settings); }

// Win and loss use two instances of ResultsPopup and differ here in the instance and the sound
// alone.
void UIManager::ShowResultsPopup(bool _win, const SettingsBase& _settings) {
  AudioManager::PostEvent(_win ? winPopupOpenSFX : gameOverPopupOpenSFX);
  (_win ? winPopup : gameOverPopup)->ShowPopup(_settings);
}

void UIManager::ShowUnlockedPopup(const SettingsBase& _settings) { unlockedPopup->ShowPopup(_settings); }

void UIManager::ShowLuckySpinPopup(const SettingsBase& _settings) { luckySpinPopup->ShowPopup(_settings); }

// LuckySpinPopup calls this too, finding the manager with GetComponentInParents, so it has to sit
// below the manager in the hierarchy.
void UIManager::ShowRewardsPopup(const SettingsBase& _settings) { rewardsPopup->ShowPopup(_settings); }

void UIManager::ShowInfoText(std::string _text) { infoText->ShowText(std::move(_text)); }

void UIManager::SetTopUITimer(Ref<IPausableTimer> _timer) { gameplayTimer->SetTimer(_timer); }

HealthBar& UIManager::ActivateBossHealthBar(float _maxValue) {
  bossHealthBar->GetObject().SetActive(true);
  bossHealthBar->Initialize(_maxValue);
  return *bossHealthBar;
}

// The level bar itself is not touched: switching the boss's bar off is what uncovers it.
void UIManager::ShowPlayerLevelBar() {
  bossHealthBar->Reset();
  bossHealthBar->GetObject().SetActive(false);
}

void UIManager::SetCanvasGroupAlpha(float _alpha) { canvasGroup->SetAlpha(_alpha); }

}  // namespace Prototypes::Duvodoved::Gameplay
