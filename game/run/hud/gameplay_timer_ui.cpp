/*
 * Polls the given timer each frame while it works, and writes its time to a child label as
 * two-digit minutes and seconds.
 */
#include "game/run/hud/gameplay_timer_ui.h"

#include "engine/ui/label.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayTimerUI::OnCreate() { m_text = GetComponentInChildren<Label>(); }

void GameplayTimerUI::OnUpdate() {
  if (timer && timer->IsWorking()) ForceSetTime(timer->GetCurrentTime());
}

void GameplayTimerUI::ForceSetTime(float _seconds) { m_text->SetText(FormatTime(_seconds)); }

std::string GameplayTimerUI::FormatTime(float _seconds) {
  // Negative times read 00:00. 3725 seconds is 62 whole minutes, and 62 % 60 leaves 02:05.
  const int whole = std::max(static_cast<int>(_seconds), 0);
  return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

}  // namespace Prototypes::Duvodoved::Gameplay
