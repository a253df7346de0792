#pragma once

#include "engine/ui/controls/button.h"
#include "game/menu/daily_bonus/main_menu_reward.h"
#include "game/menu/popups/main_menu_popup.h"
#include "game/menu/popups/rewards_popup_item.h"

namespace Prototypes::MainMenu {

// One day in the calendar of the login bonus. Only today's can be tapped.
class DailyBonusPopupItem : public RewardsPopupItem {
 public:
  void SetData(const MainMenuReward& _reward, bool _isCollectedReward, bool _isCurrentReward);
  void SetListenerToConfirmationButton(Callback<> _listener) { confirmationButtonClickListener = std::move(_listener); }

 private:
  void OnCreate() override;

  Ref<Object> collectedRewardGraphics;
  Ref<Object> currentRewardGraphics;
  Ref<Button> confirmationButton;
  Callback<> confirmationButtonClickListener;
  BOOST_DESCRIBE_CLASS(DailyBonusPopupItem, (RewardsPopupItem), (), (),
                       (collectedRewardGraphics, currentRewardGraphics, confirmationButton))
};

// The seven days of the login bonus. Closing it in any way takes today's reward.
class DailyBonusPopup : public MainMenuPopup {
 public:
  struct DailyBonusPopupSettings : SettingsBase {
    MainMenuRewards mainMenuRewards;
    int currentRewardIndex = 0;
    Callback<> onPopupClosed;
  };

  void ShowPopup(const SettingsBase& _popupSettings) override;
  void HidePopup() override;
  bool IsCorrectItemsAmount() const;

 private:
  void OnCreate() override;

  std::vector<Ref<DailyBonusPopupItem>> items;
  Ref<Button> exitButton;
  Callback<> onPopupClosed;
  bool isShown = false;
  BOOST_DESCRIBE_CLASS(DailyBonusPopup, (MainMenuPopup), (), (), (items, exitButton))
};

}  // namespace Prototypes::MainMenu
