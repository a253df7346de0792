#pragma once

#include "engine/audio/audio_names.h"
#include "game/combat/damage/flash_shader_applier.h"
#include "game/run/animation/keyed_animators.h"

namespace Prototypes {
class CustomParticle;
}

namespace Prototypes::Duvodoved::Gameplay {

BOOST_DEFINE_ENUM_CLASS(PlayerAnimationsType, Idle, Move)

// The hero's look: standing or walking, facing the way they go, with dust at each step and a white flash when hit. The
// pictures face left.
class PlayerAnimator : public TypeBasedAnimator<PlayerAnimationsType> {
 public:
  void Init();
  void SetMove(const Vec3& _input);
  void PlayTakeDamage(float _seconds) { ShowFlashEffect(_seconds); }

 private:
  void EventDetected(const KeyframeEventData& _eventData) override;
  // A long one, such as that of invincibility, blinks until it ends.
  void ShowFlashEffect(float _seconds);

  Ref<Transform> visualsParent;
  Ref<CustomParticle> stepFXPrefab;
  std::shared_ptr<KeyframeEventData> playStepFXEventData;
  AudioEvent playStepSFX;

  std::optional<FlashShaderApplier> flash;
  float m_lastHorizontal = 0;
  std::optional<bool> wasMoving;  // Unknown until the first step.
  Vec3 m_originalScale{1};
  BOOST_DESCRIBE_CLASS(PlayerAnimator, (TypeBasedAnimator), (), (),
                       (visualsParent, stepFXPrefab, playStepFXEventData, playStepSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
