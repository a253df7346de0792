/*
 * Blinks a sprite by swapping its shader on timers. A blink leads to a rest, and the rest to
 * another blink while blinkingEnd is still ahead, otherwise to idle. One handle holds the pending
 * wait, so stopping cancels whichever step is under way.
 */
#include "game/combat/damage/flash_shader_applier.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

FlashShaderApplier::FlashShaderApplier(SpriteRenderer& _renderer)
    : renderer(_renderer), m_flashShader(FindShader("Custom/SpriteFlash")), m_originalShader(_renderer.GetShader()) {}

void FlashShaderApplier::ShowFlashEffect(float _duration) {
  const Duration end = Time::Now() + _duration;
  if (!isWorking && !isResting) {
    blinkingEnd = end;
    return StartBlink();
  }
  // The later end wins, so a new request never shortens the blinking.
  if (_duration > LONGEST_BLINK) blinkingEnd = std::max(blinkingEnd, end);
}

void FlashShaderApplier::StopFlashEffect() {
  blinkingEnd = {};
  // When idle, the shader is left as it is.
  if (!isWorking && !isResting) return;
  WaitAndDo::StopWaitCoroutine(m_flashEffectCouroutine);
  if (renderer) renderer->SetShader(m_originalShader);
  isWorking = false;
  isResting = false;
}

void FlashShaderApplier::StartBlink() {
  // A flash of 0.25 seconds is white for 0.1, rests for 0.1, then is white for the remaining 0.05.
  const Duration left = blinkingEnd - Time::Now();
  if (!left.IsPositive()) return;
  isWorking = true;
  if (renderer) renderer->SetShader(m_flashShader);
  m_flashEffectCouroutine =
      WaitAndDo::Instance().Wait(std::min<Duration>(left, LONGEST_BLINK), {this, &FlashShaderApplier::EndFlashEffect});
}

void FlashShaderApplier::EndFlashEffect() {
  if (renderer) renderer->SetShader(m_originalShader);
  isWorking = false;
  isResting = true;
  m_flashEffectCouroutine = WaitAndDo::Instance().Wait(REST_AFTER_BLINK, {this, &FlashShaderApplier::EndRest});
}

void FlashShaderApplier::EndRest() {
  isResting = false;
  StartBlink();
}

}  // namespace Prototypes::Duvodoved::Gameplay
