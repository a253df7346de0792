#pragma once

#include "engine/render/paint.h"
#include "game/framework/foundation.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Turns a sprite white for a moment. Each flash is followed by a moment of the sprite's own look in which no other can
// start, so a sprite under a stream of hits blinks rather than stays white, and a flash longer than one blink is shown
// as blinks for its whole length. The flash counts game time through the pause.
class FlashShaderApplier : public Tracked {
 public:
  // The longest that the sprite stays white at once, and the least that it then shows itself, in seconds.
  static constexpr float LONGEST_BLINK = 0.1f;
  static constexpr float REST_AFTER_BLINK = 0.1f;

  explicit FlashShaderApplier(SpriteRenderer& _renderer);

  // A short flash asked for while one shows, or in the pause after it, is dropped; a long one carries the blinking on
  // until it ends.
  void ShowFlashEffect(float _duration);
  void StopFlashEffect();
  // While the sprite is white, not in the pauses between blinks.
  bool IsWorking() const { return isWorking; }

 private:
  void StartBlink();
  void EndFlashEffect();
  void EndRest();

  RoutineHandle m_flashEffectCouroutine;
  bool isWorking = false;
  bool isResting = false;
  // Game time at which a long flash stops blinking.
  Duration blinkingEnd;
  Ref<SpriteRenderer> renderer;
  Shader m_flashShader;
  Shader m_originalShader;
};

}  // namespace Prototypes::Duvodoved::Gameplay
