#pragma once

#include "game/framework/core/singleton.h"
#include "game/menu/daily_bonus/main_menu_reward.h"
#include "platform/time/date_time.h"

namespace Prototypes::MainMenu {

// Offers the next of seven rewards once 24 hours lie between the trusted dates of two launches. A missed day neither
// resets the cycle nor is made up for.
class DailyLoginBonusManager : public Singleton<DailyLoginBonusManager> {
 public:
  static constexpr int DAILY_REWARDS_AMOUNT = 7;
  static constexpr std::string_view DAILY_REWARDS_AMOUNT_TEXT = "7";

  // Completes as the rewards popup starts to close, or at once when no bonus is due.
  void TryGiveLoginReward(Callback<> _onComplete);
  bool IsCorrectDailyRewardsAmount() const { return std::ssize(dailyRewards) == DAILY_REWARDS_AMOUNT; }

 private:
  struct LoginBonusDateSaver {
    static constexpr std::string_view SAVE_KEY = "last_login_bonus_date";
    // Nothing when it is missing or unreadable.
    static std::optional<platform::DateTime> TryLoad();
    static void Save(platform::DateTime _date);
  };

  struct NextDailyBonusDayDetector {
    // The launch's date, if a bonus is due on it.
    std::optional<platform::DateTime> TryDetectBonusDate() const;
  };

  struct DailyLoginRewardIndexGetter {
    static constexpr std::string_view SAVE_KEY = "daily_reward_index";
    int GetIndex(int _rewardsAmount) const;
    void SaveIndex(int _index) const;
  };

  void OnCreate() override;
  void CheckDay(const Callback<>& _onComplete);
  void GiveBonus(int _index, platform::DateTime _date, const Callback<>& _onComplete);

  MainMenuRewards dailyRewards;
  NextDailyBonusDayDetector nextDailyBonusDayDetector;
  DailyLoginRewardIndexGetter dailyLoginRewardIndexGetter;
  BOOST_DESCRIBE_CLASS(DailyLoginBonusManager, (Singleton), (), (), (dailyRewards))
};

}  // namespace Prototypes::MainMenu
