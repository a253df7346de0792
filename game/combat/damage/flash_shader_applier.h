#pragma once

#include "engine/render/paint.h"
#include "game/framework/foundation.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Turns a sprite white for a moment. The flash counts game time through the pause.
class FlashShaderApplier : public Tracked {
 public:
  explicit FlashShaderApplier(SpriteRenderer& _renderer);

  // A flash that is showing is not made longer.
  void ShowFlashEffect(float _duration);
  void StopFlashEffect();
  bool IsWorking() const { return isWorking; }

 private:
  void EndFlashEffect();

  RoutineHandle m_flashEffectCouroutine;
  bool isWorking = false;
  Ref<SpriteRenderer> renderer;
  Shader m_flashShader;
  Shader m_originalShader;
};

}  // namespace Prototypes::Duvodoved::Gameplay
