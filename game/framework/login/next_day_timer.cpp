/*
 * Keeps the coming midnight as a fixed date and compares it with the running trusted date on each
 * update. Passing it moves the target one day on and raises the event, and the label then shows
 * what remains. The target is first set on the first frame, and enabling only refreshes one that
 * exists.
 */
#include "game/framework/login/next_day_timer.h"

#include "engine/ui/label.h"
#include "game/framework/login/login_manager.h"

namespace Prototypes {
namespace {

using platform::DateTime;

std::optional<DateTime> FindNextMidnight() {
  const std::optional<DateTime> now = LoginManager::TryGetTrustedDate();
  // Dropping the time before adding the day turns 18:30 on the 4th into 00:00 on the 5th.
  return now ? std::optional(now->Date().AddDays(1)) : std::nullopt;
}

}  // namespace

std::optional<double> NextDayTimer::TryGetTimeUntilNextDay() {
  const std::optional<DateTime> midnight = FindNextMidnight();
  return midnight ? std::optional((*midnight - *LoginManager::TryGetTrustedDate()).TotalSeconds()) : std::nullopt;
}

void NextDayTimer::OnFirstFrame() {
  nextMidnight = FindNextMidnight();
  timerTextComponent = GetComponent<Label>();
  if (timerTextComponent) originalTextComponentText = timerTextComponent->GetText();
}

void NextDayTimer::OnEnable() {
  // Moves the target past any midnight missed while disabled, so that the next update does not
  // raise the event late.
  if (nextMidnight) nextMidnight = FindNextMidnight();
}

void NextDayTimer::OnUpdate() {
  const std::optional<DateTime> now = LoginManager::TryGetTrustedDate();
  if (!nextMidnight || !now) return;
  // Landing exactly on midnight counts as the new day. The target is renewed before the event and
  // the label, or the time left would be zero or negative.
  if (*now >= *nextMidnight) {
    nextMidnight = FindNextMidnight();
    OnNextDayDetected();
  }
  if (!timerTextComponent) return;
  const platform::TimeSpan left = *nextMidnight - *now;
  timerTextComponent->SetText(
      fmt::format("{}{:02}:{:02}:{:02}", originalTextComponentText, left.Hours(), left.Minutes(), left.Seconds()));
}

}  // namespace Prototypes
