/*
 * Shows the calendar of the login bonus and reports its closing once. ShowPopup stores the
 * callback, then marks each row by comparing its index with today's. The exit button and the tap
 * on today's row both end in HidePopup, which runs that callback.
 */
#include "game/menu/daily_bonus/daily_bonus_popup.h"

#include "game/menu/daily_bonus/daily_login_bonus_manager.h"

namespace Prototypes::MainMenu {

void DailyBonusPopupItem::OnCreate() {
  // The lambda reads the field at the time of the tap, so a new listener replaces the old one
  // without a second subscription.
  confirmationButton->OnClick.Add(this, [this] { confirmationButtonClickListener(); });
}

void DailyBonusPopupItem::SetData(const MainMenuReward& _reward, bool _isCollectedReward, bool _isCurrentReward) {
  if (_reward.GetRewardImageResolution() != Vec2(0)) iconPreferedResolution = _reward.GetRewardImageResolution();
  collectedRewardGraphics->SetActive(_isCollectedReward);
  currentRewardGraphics->SetActive(_isCurrentReward);
  RewardsPopupItem::SetData(_reward.GetDailyRewardVisualsData());
  confirmationButton->SetInteractable(_isCurrentReward);
}

void DailyBonusPopup::OnCreate() {
  exitButton->OnClick.Add(this, &DailyBonusPopup::HidePopup);
  if (!IsCorrectItemsAmount()) Logger::LogError("The login bonus needs a row for each day", GetObject());
}

bool DailyBonusPopup::IsCorrectItemsAmount() const {
  return std::ssize(items) == DailyLoginBonusManager::DAILY_REWARDS_AMOUNT;
}

void DailyBonusPopup::ShowPopup(const SettingsBase& _popupSettings) {
  MainMenuPopup::ShowPopup(_popupSettings);
  isShown = true;
  const auto* settings = TryConvertToSettings<DailyBonusPopupSettings>(_popupSettings);
  if (!settings) return;

  onPopupClosed = settings->onPopupClosed;
  const int today = settings->currentRewardIndex;
  // Stops at the shorter list. With today at 2, rows 0 and 1 are collected, row 2 can be tapped
  // and the later ones are neither.
  for (int day = 0; day < std::min(std::ssize(items), std::ssize(settings->mainMenuRewards)); ++day) {
    items[day]->SetData(*settings->mainMenuRewards[day], day < today, day == today);
    items[day]->SetListenerToConfirmationButton({this, &DailyBonusPopup::HidePopup});
  }
}

void DailyBonusPopup::HidePopup() {
  // The buttons can still be hit while it shrinks away, and a second tap must not pay again.
  if (!std::exchange(isShown, false)) return;
  MainMenuPopup::HidePopup();
  // The field is emptied before the call, so a callback that shows this popup again can store a
  // new one without losing it.
  std::exchange(onPopupClosed, nullptr)();
}

}  // namespace Prototypes::MainMenu
