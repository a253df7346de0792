#pragma once

#include "game/framework/core/pauser.h"
#include "game/framework/time/timer.h"

namespace Prototypes::Duvodoved::Gameplay {

// Regenerates health once a second of unpaused play. It hands over whole points and keeps the fraction for later.
class HpGenerator : public PausableBase {
 public:
  void StartGeneration(Callback<int> _onHpGenerated);
  void StopGeneration() { isGenerating = false; }
  bool IsGenerating() const { return isGenerating; }

  float GetHpGenerationPerSecond() const { return hpPerSecond; }
  void IncreaseHpPerSecondGeneration(float _value) { hpPerSecond += _value; }

  void SetPauseState(bool _pauseState) override;

 private:
  void OnUpdate() override;

  Callback<int> onHpGenerated;
  Timer nextHpGenerationTimer;
  float hpPerSecond = 0;
  float generatedHp = 0;
  bool isGenerating = false;
};

}  // namespace Prototypes::Duvodoved::Gameplay
