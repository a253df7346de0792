/*
 * Passes vibrations to the haptics plugin, where there is one, and the pause state to listeners.
 */
#include "game/framework/shell/application_manager.h"

#include "sdk/core/runtime/plugin.h"
#include "sdk/core/system/haptics_plugin.h"

namespace Prototypes {

using Haptics = sdk::Plugin<sdk::HapticsPlugin>;

void VibrationController::InitHaptics() {
  if (Haptics::Get()) Haptics::Get()->Init();
}

void VibrationController::TryVibrate() {
  if (!timer.IsCompleted()) return;
  timer.WaitFor(VIBRATION_INTERVAL);
  if (Haptics::Get()) Haptics::Get()->Vibrate();
}

void ApplicationManager::OnApplicationPause(bool _paused) {
  // Set before the event, so a listener that asks IsApplicationPaused gets the new state.
  isApplicationPaused = _paused;
  OnApplicationPaused.Raise(_paused);
}

}  // namespace Prototypes
