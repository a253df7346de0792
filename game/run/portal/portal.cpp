/*
 * Runs a portal from opening to closing: its spinning inside, its collider, the ground it keeps
 * clear, and the particles and overlay of a final boss. Init has to come first, as it claims the
 * ground that closing releases. Arrivals and the closing throw are handed to two animation
 * components; the portal does its own part partly at once and partly in their completion
 * callbacks. The collider is off after Init, goes on for an ordinary arrival or the closing
 * sequence, and goes off again when closing completes.
 */
#include "game/run/portal/portal.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/combat/world/cleared_ground.h"
#include "game/framework/effects/effects_helper.h"
#include "game/run/portal/appear_from_portal_animation.h"
#include "game/run/portal/close_portal_animation.h"

namespace Prototypes::Duvodoved::Gameplay {

// Each finished turn calls this method again, which puts a fresh one-second tween in the holder.
// The spin therefore has no end of its own and lasts until StopAnimation.
void PortalRotationAnimation::PlayAnimation(Ref<SpriteRenderer> _portalRenderer) {
  tweenHolder.Replace(Tweens::Turn(_portalRenderer->GetTransform(), FORWARD, 360, 1))
      .SetOnComplete({this, [this, _portalRenderer] { PlayAnimation(_portalRenderer); }});
}

void Portal::Init() {
  SetInsidePortalVisuals(true);
  SetColliderState(false);
  ClearedGround::Claim(*this, {{ToGround(GetTransform().GetPosition()), groundClearance}});
}

void Portal::SetColliderState(bool _enabled) { portalCollider->SetEnabled(_enabled); }

void Portal::AppearFromPortal(const Renderers& _renderers, Transform& _object, Callback<> _onComplete) {
  SetColliderState(true);
  appearFromPortalAnimation->PlayAppearAnimation(_renderers, _object, std::move(_onComplete));
}

void Portal::AppearFinalBossFromPortal(const Renderers& _renderers, Transform& _object, Callback<> _onComplete) {
  const auto finish = [this, _onComplete] {
    _onComplete();
    SetFinalBossPortalParticlesState(false);
  };
  appearFromPortalAnimation->AppearFinalBoss(_renderers, _object, {this, finish});
  SetScreenOverlayState(true);
}

void Portal::StartPlayerClosePortalSequence(Callback<> _onComplete) {
  // Runs only when the closing animation completes, so until then the portal still looks open and
  // holds its ground. The caller's callback comes last and finds all of this already done.
  const auto close = [this, _onComplete] {
    SetColliderState(false);
    SetInsidePortalVisuals(false);
    SetFinalBossPortalParticlesState(false);
    SetScreenOverlayState(false);
    ClearedGround::Release(*this);
    _onComplete();
  };
  SetColliderState(true);
  closePortalAnimation->PlayAnimation({this, close});
}

void Portal::SetInsidePortalVisuals(bool _enabled) {
  portalRenderer->SetAlpha(_enabled ? 1 : 0);
  _enabled ? portalRotationAnimation.PlayAnimation(portalRenderer) : portalRotationAnimation.StopAnimation();
}

void Portal::SetScreenOverlayState(bool _enabled) {
  const Ref<SpriteRenderer> overlay = finalBossScreenOverlayRenderer;
  overlay->GetObject().SetActive(_enabled);
  if (!_enabled) return;
  // Read before the overlay is made clear, because this is the alpha to fade back up to. An
  // overlay set to 0.6 drops to 0 and climbs to 0.6 within a second.
  const float alpha = overlay->GetColor().a;
  overlay->SetAlpha(0);
  screenOverlayHolder.Replace(
      Tweens::Value(overlay, 0, alpha, 1, [overlay](float _alpha) { overlay->SetAlpha(_alpha); }));
}

void Portal::SetFinalBossPortalParticlesState(bool _enabled) {
  _enabled ? EffectsHelper::PlayParticles(finalBossPortalParticles)
           : EffectsHelper::StopParticles(finalBossPortalParticles);
}

}  // namespace Prototypes::Duvodoved::Gameplay
