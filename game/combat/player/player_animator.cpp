/*
 * Turns the movement input into an animation and a facing, and answers the step keyframe with dust
 * and a sound. Init must come first, as it stores the scale that SetMove mirrors and creates the
 * flash.
 */
#include "game/combat/player/player_animator.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/effects/effects_helper.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float MIN_SIDEWAYS_SHARE = 0.01f;
const Vec3 FEET_OFFSET{0, 0, -0.3f};

}  // namespace

void PlayerAnimator::Init() {
  flash.emplace(*spriteRenderer);
  m_originalScale = visualsParent->GetLocalScale();
  PlayAnimation(PlayerAnimationsType::Idle);
}

void PlayerAnimator::SetMove(const Vec3& _input) {
  if (isPaused) return;
  const Vec3 direction = Normalized(_input);
  // Nearly vertical movement, such as an x of 0.005, keeps the earlier side so that the picture
  // does not flicker.
  if (std::abs(direction.x) >= MIN_SIDEWAYS_SHARE) m_lastHorizontal = direction.x;

  const bool isMoving = direction != Vec3(0);
  // Plays only on a change of state, so that a walk is not restarted at each step.
  if (wasMoving == !isMoving) PlayAnimation(isMoving ? PlayerAnimationsType::Move : PlayerAnimationsType::Idle);
  wasMoving = isMoving;
  // Built from the stored scale, since mirroring the current one would flip it on every call.
  visualsParent->SetLocalScale(m_originalScale * Vec3(m_lastHorizontal < 0 ? 1 : -1, 1, 1));
}

void PlayerAnimator::ShowFlashEffect(float _seconds) {
  if (flash) flash->ShowFlashEffect(_seconds);
}

void PlayerAnimator::EventDetected(const KeyframeEventData& _eventData) {
  TypeBasedAnimator::EventDetected(_eventData);
  // Compared by address, so an equal copy of the event data does not count.
  if (&_eventData != playStepFXEventData.get()) return;
  EffectsHelper::SpawnAndPlayParticles(stepFXPrefab, GetTransform().GetPosition() + FEET_OFFSET);
  AudioManager::PostEvent(playStepSFX);
}

}  // namespace Prototypes::Duvodoved::Gameplay
