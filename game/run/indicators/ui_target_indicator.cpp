/*
 * Drives an arrow that is a child of the player and turns towards a target. Init has to run before
 * SetTarget, as it finds the player and the camera bounds that the offset is worked out from.
 * SetTarget either starts a fly-out tween or lets OnUpdate follow at once.
 */
#include "game/run/indicators/ui_target_indicator.h"

#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "game/combat/battlefield.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/run/animation/keyed_animators.h"
#include "game/run/indicators/ui_target_indicator_transparency.h"

namespace Prototypes::Duvodoved::Gameplay {

void UITargetIndicator::Init() {
  m_originalScale = visualsParent->GetTransform().GetLocalScale();
  m_player = Battlefield::GetPlayerTransform();
  GetTransform().SetParent(m_player);
  m_cameraBounds = CameraBounds::Instance();
  m_indicatorTransparency = GetComponent<UITargetIndicatorTransparency>();
  // LookAt turns the icon along with the arrow, so its first rotation is kept here and put back
  // after each turn.
  m_originalIconOrient = m_indicatorTransparency->GetIcon().GetRotation();
  m_particles = GetComponentInChildren<ParticleEmitter>();
  SetImagesShown(false);
  for (const auto& animator : {arrowAnimator, eyeAnimator}) {
    if (animator) animator->PlayAnimation(indicatorAnimationName);
  }
}

void UITargetIndicator::SetTarget(Ref<Transform> _target) {
  m_target = _target;
  // With the animated start, following stays off here and the end of the tween switches it on, so
  // that the two do not both move the arrow.
  m_containsTarget = !m_showAnimatedStart;
  if (m_showAnimatedStart) StartIndicatingPosition();
}

void UITargetIndicator::Disable() {
  // Stopped first, as its completion would set m_containsTarget again after it is cleared.
  flyOutTweenHolder.StopTween();
  m_target = m_player = nullptr;
  m_containsTarget = m_isVisible = false;
  GetObject().SetActive(false);
}

void UITargetIndicator::OnUpdate() {
  if (!m_containsTarget || !m_target) return;
  GetTransform().SetLocalPosition(GetOffsetFromPlayer());
  // Images and particles change only when this state flips. The fly-out leaves the arrow shown, so
  // a target already in view hides it on the first pass.
  if (const bool isNeeded = m_cameraBounds->IsPositionOffScreen(m_target->GetPosition()); isNeeded != m_isVisible) {
    SetImagesShown(isNeeded);
    if (m_particles) isNeeded ? m_particles->Play() : m_particles->Stop();
  }
  GetTransform().LookAt(m_target->GetPosition());
  SetOriginalIconOrientation();
}

void UITargetIndicator::StartIndicatingPosition() {
  GetTransform().SetLocalPosition(Vec3(0));
  GetTransform().LookAt(m_target->GetPosition());
  SetOriginalIconOrientation();
  SetImagesShown(true);
  // The end point is fixed when the tween starts; if the target or the player moves meanwhile,
  // OnUpdate makes up for it afterwards.
  flyOutTweenHolder.Replace(Tweens::MoveLocal(GetTransform(), GetOffsetFromPlayer(), indicationStartAnimDuration))
      .SetEase(Ease::OutElastic)
      .SetOnComplete({this, [this] { m_containsTarget = true; }});
}

Vec3 UITargetIndicator::GetOffsetFromPlayer() const {
  const Vec3 toTarget = m_target->GetPosition() - m_player->GetPosition();
  // Away from the edge only the direction counts: a target at (0, 0, 20) from the player gives (0,
  // 0, 5).
  return shouldBeOnScreenEdge ? m_cameraBounds->GetPositionOnEdge(toTarget) : Normalized(toTarget) * FIXED_DISTANCE;
}

void UITargetIndicator::SetImagesShown(bool _shown) {
  m_isVisible = _shown;
  m_visual->SetEnabled(_shown);
  m_indicatorTransparency->GetIconImage().SetEnabled(_shown);
}

void UITargetIndicator::SetOriginalIconOrientation() {
  m_indicatorTransparency->GetIcon().SetRotation(m_originalIconOrient);
}

}  // namespace Prototypes::Duvodoved::Gameplay
