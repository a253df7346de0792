#include "game/combat/player/player_animator.h"

#include "engine/render/sprite_renderer.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/effects/effects_helper.h"
#include "game/framework/time/wait_and_do.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float MIN_SIDEWAYS_SHARE = 0.01f;
const Vec3 FEET_OFFSET{0, 0, -0.3f};

}  // namespace

void PlayerAnimator::Init() {
  m_originalShader = spriteRenderer->GetShader();
  m_flashShader = FindShader("Custom/SpriteFlash");
  m_originalScale = visualsParent->GetLocalScale();
  PlayAnimation(PlayerAnimationsType::Idle);
}

void PlayerAnimator::SetMove(const Vec3& _input) {
  if (isPaused) return;
  const Vec3 direction = Normalized(_input);
  if (std::abs(direction.x) >= MIN_SIDEWAYS_SHARE) m_lastHorizontal = direction.x;

  const bool isMoving = direction != Vec3(0);
  if (wasMoving == !isMoving) PlayAnimation(isMoving ? PlayerAnimationsType::Move : PlayerAnimationsType::Idle);
  wasMoving = isMoving;
  visualsParent->SetLocalScale(m_originalScale * Vec3(m_lastHorizontal < 0 ? 1 : -1, 1, 1));
}

Routine PlayerAnimator::ShowFlashEffect(float _seconds) {
  spriteRenderer->SetShader(m_flashShader);
  co_await Yielder::Wait(_seconds);
  spriteRenderer->SetShader(m_originalShader);
}

void PlayerAnimator::EventDetected(const KeyframeEventData& _eventData) {
  TypeBasedAnimator::EventDetected(_eventData);
  if (&_eventData != playStepFXEventData.get()) return;
  EffectsHelper::SpawnAndPlayParticles(stepFXPrefab, GetTransform().GetPosition() + FEET_OFFSET);
  AudioManager::PostEvent(playStepSFX);
}

}  // namespace Prototypes::Duvodoved::Gameplay
