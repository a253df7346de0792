/*
 * Runs one wheel spin from opening to payout. ShowPopup loads the pool into the wheel and keeps
 * the settings; the wheel reports through SpinCompleted, which closes the popup after a short
 * pause and opens the rewards popup. The opener's callback is handed to that second popup as
 * OnExitStarted, so the stored settings and rewards must stay unchanged until it fires.
 */
#include "game/run/ui/lucky_spin_popup.h"

#include "engine/ui/controls/button.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/menu/popups/rewards_popup.h"
#include "game/menu/roulette/roulette.h"
#include "game/run/tutorials/tutorial_hand.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr double RESULT_ON_WHEEL_TIME = 0.3;

}  // namespace

void LuckySpinPopup::ShowPopup(const SettingsBase& _settings) {
  const auto* settings = ToTypeConverter::TryConvertToType<LuckySpinPopupSettings>(_settings);
  if (!settings) return;
  luckySpinSettings = *settings;
  // Cleared first, so a wheel that refuses the pool reports an empty list and not the rewards of
  // an earlier spin.
  selectedRewardsData.clear();
  // A wheel that cannot be spun would leave the popup with no way out, and its opener waiting.
  if (!roulette->PrepareRulette(settings->RewardsPool, {this, &LuckySpinPopup::SpinCompleted})) return PopupCompleted();

  PopupBase::ShowPopup(_settings);
  graphic->SetActive(true);
  showHideAnimation->Show({this, &LuckySpinPopup::OnPopupOpened});
}

void LuckySpinPopup::HidePopup() {
  PopupBase::HidePopup();
  // The graphic goes inactive in the callback of the hide animation, since doing it at once would
  // cut the animation off.
  showHideAnimation->Hide({this, [this] { graphic->SetActive(false); }});
}

void LuckySpinPopup::OnPopupOpened() {
  AudioManager::PostEvent(onShowPopupSFX);
  TryShotClickTutorial();
}

void LuckySpinPopup::TryShotClickTutorial() {
  // A quick player has pressed the button away already.
  if (!showClickTutorial || !clickTutorialButton->IsRunning()) return;
  tutorialHand->GetObject().SetActive(true);
  tutorialHand->ClickOnTarget(clickTutorialButton->GetTransform());
  clickTutorialButton->OnClick.Add(this, [this] {
    clickTutorialButton->OnClick.Remove(this);
    tutorialHand->GetObject().SetActive(false);
  });
}

void LuckySpinPopup::SpinCompleted(const RewardList& _selectedRewards) {
  // Copied because the reference may not outlive the wait, and both moveOn and PopupCompleted read
  // the member later.
  selectedRewardsData = _selectedRewards;
  const auto moveOn = [this] {
    HidePopup();
    ShowRewardsPopup(selectedRewardsData, {this, &LuckySpinPopup::PopupCompleted});
  };
  WaitAndDo::Instance().Wait(RESULT_ON_WHEEL_TIME, {this, moveOn});
}

void LuckySpinPopup::ShowRewardsPopup(const RewardList& _collectedRewards, Callback<> _onComplete) {
  Prototypes::MainMenu::RewardsPopup::Settings settings;
  settings.Rewards = _collectedRewards;
  settings.OnExitStarted = std::move(_onComplete);
  GetComponentInParents<UIManager>()->ShowRewardsPopup(settings);
}

}  // namespace Prototypes::Duvodoved::Gameplay
