#pragma once

#include "game/combat/grid/grid_settings.h"
#include "game/framework/core/utility_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// The walkers' shared budget of direction updates. All the physics steps of one frame draw on the same budget.
class MovementDirectionUpdateAllower : public UtilityBase<MovementDirectionUpdateAllower> {
 public:
  void Init() override { updatesAmounts = 0; }

  void SetOptimizationSettings(const OptimizationSettings& _settings) {
    limitUpdatesAmountPerFrame = _settings.limitDirectionsUpdateAmountPerFrame;
    maxUpdatesAmounts = _settings.maxAmountOfDirectionsUpdatesPerFrame;
  }

  // Despite its name, the flag lifts the limit.
  bool UpdateAllowed() const { return limitUpdatesAmountPerFrame || updatesAmounts < maxUpdatesAmounts; }
  void UpdateDone() { ++updatesAmounts; }

 private:
  void OnLateUpdate() override { updatesAmounts = 0; }

  int updatesAmounts = 0;
  int maxUpdatesAmounts = 0;
  bool limitUpdatesAmountPerFrame = false;
};

}  // namespace Prototypes::Duvodoved::Gameplay
