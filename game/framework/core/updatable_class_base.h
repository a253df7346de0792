#pragma once

#include "game/framework/core/class_updater.h"
#include "game/framework/core/pauser.h"
#include "game/framework/core/settings_base.h"

namespace Prototypes {

// Something whose owner says when it is done with it, ahead of its destruction.
struct IPreparableForDestruction {
  virtual ~IPreparableForDestruction() = default;
  virtual void PrepareForDestruction() = 0;
};

// A plain object that is stepped every frame and follows the pause, from Init until PrepareForDestruction or its
// destruction. Update is called during a pause too; a subclass skips its work while isPaused.
class UpdatableClassBase : public Tracked, public IUpdatable, public IPausable, public IPreparableForDestruction {
 public:
  // Registers once, and never again after PrepareForDestruction.
  virtual void Init(const SettingsBase& _settingsBase = {});
  void PrepareForDestruction() override;

  void StartClassUpdate() { SetClassUpdateState(true); }
  void StopClassUpdate() { SetClassUpdateState(false); }

  void SetPauseState(bool _pauseState) override { isPaused = _pauseState; }
  std::string GetPausableDebugIdentifier() const override { return GetDebugIdentifier(); }

 protected:
  bool isPaused = false;
  bool isInitialized = false;
};

}  // namespace Prototypes
