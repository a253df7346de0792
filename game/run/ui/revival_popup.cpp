/*
 * Runs a countdown with two buttons beside it. The timer and the buttons all end in
 * CloseAndReport, where isRevivalTimerWorking lets only the first of them through.
 */
#include "game/run/ui/revival_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "platform/text/numbers.h"

namespace Prototypes::Duvodoved::Gameplay {

void RevivalPopup::OnCreate() {
  watchAdToContinueButton->OnClick.Add(this, &RevivalPopup::OnWatchAdClicked);
  exitButton->OnClick.Add(this, &RevivalPopup::OnExitClicked);
}

void RevivalPopup::ShowPopup(const SettingsBase& _settings) {
  PopupBase::ShowPopup(_settings);
  const auto* offer = ToTypeConverter::TryConvertToType<RevivalPopupSettings>(_settings);
  if (!offer) return;
  settings = *offer;
  countDownText->SetText(platform::FormatNumber(settings.CountDownTime));
  revivalTimer.WaitFor(settings.CountDownTime);
  isRevivalTimerWorking = true;
}

void RevivalPopup::HidePopup() {
  isRevivalTimerWorking = false;
  PopupBase::HidePopup();
}

void RevivalPopup::OnUpdate() {
  if (!isRevivalTimerWorking) return;
  // Clamped so that a timer past its end shows 0 and not a negative number.
  countDownText->SetText(platform::FormatFixed(std::max(revivalTimer.GetTimeLeft(), 0.0f), 0));
  if (revivalTimer.IsCompleted()) CloseAndReport(settings.CountDownOver);
}

// The first outcome clears the flag through HidePopup, so a tap after the timer ran out, or a
// second tap, reports nothing.
void RevivalPopup::CloseAndReport(const Callback<>& _report) {
  if (!isRevivalTimerWorking) return;
  HidePopup();
  _report();
}

}  // namespace Prototypes::Duvodoved::Gameplay
