/*
 * Init joins the pauser before the updater, so in a paused game isPaused is already set at the
 * first Update.
 */
#include "game/framework/core/updatable_class_base.h"

namespace Prototypes {

void UpdatableClassBase::Init(const SettingsBase&) {
  if (isInitialized) return;
  SetPauseDetectionState(true);
  StartClassUpdate();
  isInitialized = true;
}

void UpdatableClassBase::PrepareForDestruction() {
  StopClassUpdate();
  SetPauseDetectionState(false);
}

}  // namespace Prototypes
