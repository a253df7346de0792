/*
 * Shows a caged villager and later sets it free. Init gives the villager its sprite and a
 * breathing tween. DestroyCage starts the jump, the particles and a delayed hiding of the bars
 * side by side; the caller's callback hangs on the jump alone.
 */
#include "game/run/portal/villager_cage.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/framework/effects/effects_helper.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/animation/sort_by_z.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

constexpr float BREATH = 0.03f;
constexpr float JUMP_HEIGHT = 2;
constexpr float JUMP_SECONDS = 1;
constexpr float SECONDS_UNTIL_BARS_VANISH = 0.5f;

}  // namespace

void JumpAnimation::PlayJumpAnimation(Transform& _jumpingObject, Vec3 _start, Vec3 _target, float _jumpHeight,
                                      float _jumpDuration, Callback<> _onComplete) {
  const auto fall = [&_jumpingObject, _target, _jumpDuration, _onComplete] {
    Tweens::Move(_jumpingObject, _target, _jumpDuration / 2).SetEase(Ease::InQuad).SetOnComplete(_onComplete);
  };
  _jumpingObject.SetPosition(_start);
  // The rise slows towards its top and the fall speeds up, as under gravity. With a height of 2
  // and a duration of 1, the object moves 2 units along FORWARD in half a second, then from there
  // to the target in the other half.
  Tweens::Move(_jumpingObject, _start + FORWARD * _jumpHeight, _jumpDuration / 2)
      .SetEase(Ease::OutQuad)
      .SetOnComplete({_jumpingObject, fall});
}

void VillagerCage::Init(Sprite _villagerSprite) {
  villagerRenderer->SetSprite(_villagerSprite);
  Transform& villager = villagerRenderer->GetTransform();
  // The breath is added to the villager's own scale: at 1 it swings between 1 and 1.03 on x and z,
  // while y stays as it is.
  Tweens::Scale(villager, villager.GetLocalScale() + Vec3(BREATH, 0, BREATH), 1).SetEase(Ease::InOutQuad).SetPingPong();
}

void VillagerCage::DestroyCage(Callback<> _onComplete) {
  villagerSorting->GetObject().SetActive(true);
  Transform& villager = villagerRenderer->GetTransform();
  JumpAnimation::PlayJumpAnimation(villager, villager.GetPosition(), jumpEndTarget->GetPosition(), JUMP_HEIGHT,
                                   JUMP_SECONDS, std::move(_onComplete));
  EffectsHelper::PlayParticles(cageDestructionParticles);

  // The wait of 0.5 seconds is half of the one-second jump, so the bars go when the villager is at
  // the top.
  const auto hideBars = [this] {
    for (const Ref<SpriteRenderer>& bars : cageRenderers) bars->GetObject().SetActive(false);
  };
  WaitAndDo::Instance().Wait(SECONDS_UNTIL_BARS_VANISH, {this, hideBars});
}

}  // namespace Prototypes::Duvodoved::Gameplay
