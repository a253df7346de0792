/*
 * Watches a countdown and shows an alert shortly before its end, with a separate timer to hide it.
 * The stored reading lastBossDetectedTime also marks that this countdown has had its alert.
 */
#include "game/run/hud/boss_appear_alert.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr int QUIET_SECONDS_BEFORE_BOSS = 2;

}  // namespace

void BossAppearAlert::OnUpdate() {
  if (!untilNextBossTimer) return;
  const Duration timeLeft = untilNextBossTimer->GetCurrentDuration();
  if (lastBossDetectedTime) {
    // A reading above the stored one means that the countdown has started again, so the next alert
    // is allowed.
    if (timeLeft > *lastBossDetectedTime) lastBossDetectedTime.reset();
  } else if (timeLeft <= Duration(alertTime) + QUIET_SECONDS_BEFORE_BOSS) {
    lastBossDetectedTime = timeLeft;
    ShowAlert();
  }
}

void BossAppearAlert::ShowAlert() {
  OnCompleteTimerController::StopTimer(alertTimer);
  alertTimer = OnCompleteTimerController::Instance().RunPausableTimer(alertTime, {this, &BossAppearAlert::HideAlert},
                                                                      GetName() + " boss appear alert timer");
  graphics->SetActive(true);
  showHideAnimation->Show({});
}

void BossAppearAlert::HideAlert() {
  // The graphics stay active until the hiding animation reports its end.
  showHideAnimation->Hide({this, [this] { graphics->SetActive(false); }});
}

}  // namespace Prototypes::Duvodoved::Gameplay
