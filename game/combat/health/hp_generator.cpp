/*
 * Each completed wait adds the rate to a sum, whose whole part goes to the callback.
 * StartGeneration sets up the callback and the first wait, and a pause holds that wait.
 */
#include "game/combat/health/hp_generator.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

void HpGenerator::StartGeneration(Callback<int> _onHpGenerated) {
  if (isGenerating) Log::Info("Hp generation already started!");
  onHpGenerated = std::move(_onHpGenerated);
  isGenerating = true;
  nextHpGenerationTimer.Reset();
  nextHpGenerationTimer.WaitFor(TICK_SECONDS);
  // Generation can start during a pause, and the new wait must then be held too.
  if (isPaused) nextHpGenerationTimer.Pause();
}

void HpGenerator::SetPauseState(bool _pauseState) {
  PausableBase::SetPauseState(_pauseState);
  isPaused ? nextHpGenerationTimer.Pause() : nextHpGenerationTimer.Continue();
}

void HpGenerator::OnUpdate() {
  if (!isGenerating || isPaused || !nextHpGenerationTimer.IsCompleted()) return;
  nextHpGenerationTimer.WaitFor(TICK_SECONDS);
  generatedHp += hpPerSecond;
  // At 0.4 a second the sum goes 0.4, 0.8, 1.2, so the third tick gives 1 and keeps 0.2.
  const int whole = static_cast<int>(generatedHp);
  if (whole <= 0) return;
  generatedHp -= whole;
  onHpGenerated(whole);
}

}  // namespace Prototypes::Duvodoved::Gameplay
