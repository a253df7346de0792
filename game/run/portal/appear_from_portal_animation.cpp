/*
 * Moves an object from the portal's start point to its target point, with a mask and particles on
 * for as long as the move lasts. The final boss takes the same path with its own time, and adds
 * particles and a camera shake. Each method wraps the caller's callback in its own clean-up, so
 * the callback runs last.
 */
#include "game/run/portal/appear_from_portal_animation.h"

#include "engine/render/sprite_mask.h"
#include "engine/tween/tween.h"
#include "game/combat/ai/boss_states/renderers_helper.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/effects/effects_helper.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// Not the real length of the shake: ForceStopShake ends it when the slide is over.
constexpr float SHAKE_UNTIL_STOPPED = 10000;
constexpr float SHAKE_MAGNITUDE = 0.3f;

}  // namespace

void AppearFromPortalAnimation::PlayAppearAnimation(const Renderers& _renderers, Transform& _object,
                                                    Callback<> _onComplete, std::optional<float> _customAppearTime) {
  // The renderers and the callback are captured by value, since this runs at the end of the tween,
  // after the call itself has returned.
  const auto finish = [this, _renderers, _onComplete] {
    SetMasked(_renderers, false);
    EffectsHelper::StopParticles(appearParticles);
    _onComplete();
  };
  SetMasked(_renderers, true);
  EffectsHelper::PlayParticles(appearParticles);
  _object.SetPosition(startPosition->GetPosition());

  // The tween is this component's, so that the scene goes on even if the object does not live to its end.
  const auto place = [object = Ref<Transform>(_object)](Vec3 _position) {
    if (object) object->SetPosition(_position);
  };
  // Only an empty optional falls back to appearTime; a custom time of 0 is taken as given.
  Tweens::Value(this, startPosition->GetPosition(), targetPosition->GetPosition(),
                _customAppearTime.value_or(appearTime), place)
      .SetOnComplete({this, finish});
}

void AppearFromPortalAnimation::AppearFinalBoss(const Renderers& _renderers, Transform& _object,
                                                Callback<> _onComplete) {
  const Ref<CameraShaker> shaker = GameplayManager::Instance()->GetCameraShaker();
  const auto finish = [this, shaker, _onComplete] {
    EffectsHelper::StopParticles(finalBossAppearParticles);
    shaker->ForceStopShake();
    _onComplete();
  };
  EffectsHelper::PlayParticles(finalBossAppearParticles);
  shaker->Shake(SHAKE_UNTIL_STOPPED, SHAKE_MAGNITUDE);
  // The finish above is called by the inner one, so the end runs in this order: mask off, appear
  // particles stopped, boss particles and shake stopped, then the caller's callback.
  PlayAppearAnimation(_renderers, _object, {this, finish}, finalBossAppearTime);
}

void AppearFromPortalAnimation::SetMasked(const Renderers& _renderers, bool _masked) {
  spriteMask->GetObject().SetActive(_masked);
  RenderersHelper::SetMaskInteractionState(_renderers,
                                           _masked ? MaskInteraction::VisibleOutsideMask : MaskInteraction::None);
}

}  // namespace Prototypes::Duvodoved::Gameplay
