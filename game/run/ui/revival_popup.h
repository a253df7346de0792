#pragma once

#include "game/framework/time/timer.h"
#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

struct RevivalPopupSettings : SettingsBase {
  float CountDownTime = 0;  // Seconds.
  Callback<> WatchAdClicked;
  Callback<> ExitClicked;
  Callback<> CountDownOver;
};

// Offers the fallen hero another life for an ad, against a countdown that runs through the pause. Each show reports
// exactly one of its three outcomes.
class RevivalPopup : public PopupBase {
 public:
  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnWatchAdClicked() { CloseAndReport(settings.WatchAdClicked); }
  void OnExitClicked() { CloseAndReport(settings.ExitClicked); }
  void CloseAndReport(const Callback<>& _report);

  Ref<Label> countDownText;
  Ref<Button> watchAdToContinueButton;
  Ref<Button> exitButton;
  RevivalPopupSettings settings;
  bool isRevivalTimerWorking = false;
  Timer revivalTimer;
  BOOST_DESCRIBE_CLASS(RevivalPopup, (PopupBase), (), (), (countDownText, watchAdToContinueButton, exitButton))
};

}  // namespace Prototypes::Duvodoved::Gameplay
