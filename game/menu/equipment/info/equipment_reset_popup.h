#pragma once

#include "game/menu/popups/rewards_popup.h"
#include "game/menu/rewards/reward_data.h"

namespace Prototypes::Equipment {

// Shows an item beside what resetting its level would give back, and asks whether to go on. Each showing is answered
// once.
class EquipmentResetPopup : public MainMenu::RewardsPopup {
 public:
  struct ResetPopupSettings : Settings {
    EquipmentPtr EquipmentToLevelDown;
    Callback<> OnResetClicked;
    Callback<> OnExitClicked;
  };

  void ShowPopup(const SettingsBase& _popupSettings) override;

  // The item at level 1, then its blueprints and coins.
  static RewardList GetEquipmentLevelDownRewardData(const EquipmentPtr& _data);

 private:
  void OnCreate() override;
  void ConfirmationButtonClicked() override { Answer(&ResetPopupSettings::OnResetClicked); }
  void HideFromBackgroundClick() override { Answer(&ResetPopupSettings::OnExitClicked); }

  void Answer(Callback<> ResetPopupSettings::*_answer);

  Ref<MainMenu::RewardsPopupItem> equipmentToLevelDown;
  Ref<Button> exitButton;
  std::optional<ResetPopupSettings> resetSettings;  // Only until the answer.
  BOOST_DESCRIBE_CLASS(EquipmentResetPopup, (MainMenu::RewardsPopup), (), (), (equipmentToLevelDown, exitButton))
};

}  // namespace Prototypes::Equipment
