#include "game/combat/damage/flash_shader_applier.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

FlashShaderApplier::FlashShaderApplier(SpriteRenderer& _renderer)
    : renderer(_renderer), m_flashShader(FindShader("Custom/SpriteFlash")), m_originalShader(_renderer.GetShader()) {}

void FlashShaderApplier::ShowFlashEffect(float _duration) {
  if (std::exchange(isWorking, true)) return;
  renderer->SetShader(m_flashShader);
  m_flashEffectCouroutine = WaitAndDo::Instance().Wait(_duration, {this, &FlashShaderApplier::EndFlashEffect});
}

void FlashShaderApplier::StopFlashEffect() {
  if (!isWorking) return;
  WaitAndDo::StopWaitCoroutine(m_flashEffectCouroutine);
  EndFlashEffect();
}

void FlashShaderApplier::EndFlashEffect() {
  if (renderer) renderer->SetShader(m_originalShader);
  isWorking = false;
}

}  // namespace Prototypes::Duvodoved::Gameplay
