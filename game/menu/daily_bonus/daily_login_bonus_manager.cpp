/*
 * Decides whether a login reward is due, shows the calendar and pays when it closes. CheckDay
 * compares the launch date with the date of the last bonus and picks the reward by the saved
 * index. Neither value changes until the popup closes; GiveBonus then saves both and passes the
 * caller's callback on to the rewards popup.
 */
#include "game/menu/daily_bonus/daily_login_bonus_manager.h"

#include "game/framework/login/login_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/menu/daily_bonus/daily_bonus_popup.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"

namespace Prototypes::MainMenu {

using platform::DateTime;

std::optional<DateTime> DailyLoginBonusManager::LoginBonusDateSaver::TryLoad() {
  if (!SaveManager::HasKey(SAVE_KEY)) return std::nullopt;
  return FromStringConverter::TryGetDateTimeFromString(SaveManager::GetString(SAVE_KEY));
}

void DailyLoginBonusManager::LoginBonusDateSaver::Save(DateTime _date) { SaveManager::SetDateTime(SAVE_KEY, _date); }

std::optional<DateTime> DailyLoginBonusManager::NextDailyBonusDayDetector::TryDetectBonusDate() const {
  const std::optional<DateTime> launch = LoginManager::Instance()->TryGetCurrentLoginDate();
  if (!launch) return std::nullopt;
  const std::optional<DateTime> lastBonus = LoginBonusDateSaver::TryLoad();
  // A missing or unreadable date makes the bonus due at once. Otherwise 23.9 hours give nothing
  // and 24 give the launch date; a launch dated before the last bonus gives nothing either.
  return !lastBonus || (*launch - *lastBonus).TotalHours() >= 24 ? launch : std::nullopt;
}

int DailyLoginBonusManager::DailyLoginRewardIndexGetter::GetIndex(int _rewardsAmount) const {
  const int index = SaveManager::GetInt(SAVE_KEY);
  // The cycle wraps here and not on saving: after the last of seven rewards 7 is stored, which is
  // out of range and so reads as 0.
  return index >= 0 && index < _rewardsAmount ? index : 0;
}

void DailyLoginBonusManager::DailyLoginRewardIndexGetter::SaveIndex(int _index) const {
  SaveManager::SetInt(SAVE_KEY, _index);
}

void DailyLoginBonusManager::OnCreate() {
  Singleton::OnCreate();
  if (!IsCorrectDailyRewardsAmount()) {
    Logger::LogError(fmt::format("The login bonus needs {} rewards", DAILY_REWARDS_AMOUNT_TEXT), GetObject());
  }
}

void DailyLoginBonusManager::TryGiveLoginReward(Callback<> _onComplete) {
  if (LoginManager::Instance()->IsInitialized()) return CheckDay(_onComplete);
  // The delayed check doesn't ask again whether the login is ready; if there is still no login
  // date, it completes without a bonus.
  OnCompleteTimerController::Instance().RunTimer(0, {this, [this, _onComplete] { CheckDay(_onComplete); }});
}

void DailyLoginBonusManager::CheckDay(const Callback<>& _onComplete) {
  const std::optional<DateTime> date = nextDailyBonusDayDetector.TryDetectBonusDate();
  if (!date) {
    Logger::Log("Wait 24 hours to get daily reward!");
    return _onComplete();
  }
  Logger::Log("Give daily login reward!");
  const int index = dailyLoginRewardIndexGetter.GetIndex(static_cast<int>(dailyRewards.size()));
  DailyBonusPopup::DailyBonusPopupSettings popup;
  popup.mainMenuRewards = dailyRewards;
  popup.currentRewardIndex = index;
  // The index and the date are captured by value, so what is paid and saved matches what the
  // calendar showed, however late it is closed.
  popup.onPopupClosed = {this, [=, this] { GiveBonus(index, *date, _onComplete); }};
  MainMenuManager::UIManager().ShowDailyBonusPopup(popup);
}

void DailyLoginBonusManager::GiveBonus(int _index, DateTime _date, const Callback<>& _onComplete) {
  LoginBonusDateSaver::Save(_date);
  dailyLoginRewardIndexGetter.SaveIndex(_index + 1);
  MainMenuManager::UIManager().ShowRewardsPopup(dailyRewards.at(_index)->GiveReward(), _onComplete);
}

}  // namespace Prototypes::MainMenu
