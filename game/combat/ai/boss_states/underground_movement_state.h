#pragma once

#include <vector>

#include "engine/audio/audio_names.h"
#include "game/combat/ai/boss_states/player_pursuit.h"
#include "game/combat/ai/states/cooldown_state_base.h"
#include "game/framework/animation/tween_holder.h"

namespace engine {
class Drawable;
class ParticleEmitter;
class SpriteMask;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Sinks an enemy's pictures behind a mask that stands for the ground, and brings them up again.
class GoUndergroundAnimation : public Component {
 public:
  void PlayHideAnimation(Callback<> _onComplete);
  void PlayAppearAnimation(Callback<> _onComplete);
  // Back above the ground at once, without a callback.
  void Reset();

 private:
  void OnCreate() override { restPosition = visualsParent->GetTransform().GetLocalPosition(); }

  void SlideTo(const Vec3& _localPosition, float _seconds, Callback<> _onArrival);
  void Hidden();
  void Appeared();
  void SetMaskInteraction(bool _enabled);
  void SetUnderground(bool _underground);

  std::vector<Ref<Drawable>> visualsToHide;
  Ref<Object> visualsParent;
  Ref<Object> undegroundIndicator;
  std::vector<Ref<ParticleEmitter>> moveUndergroundParticles;
  // In the space of the visuals' parent, where it must point down the screen.
  Vec3 toGroundMovementOffset{0, -0.5f, 0};
  float toGroundMovementTime = 3;
  Ref<SpriteMask> groundMask;
  float appearAnimationTime = 0.5f;
  std::vector<Ref<ParticleEmitter>> appearFromGroundParticles;
  AudioEvent hideAnimationSFX;
  AudioEvent moveToGroundAnimationSFX;

  Vec3 restPosition{0};
  TweenHolder moveTweenHolder;
  Callback<> onComplete;
  BOOST_DESCRIBE_CLASS(GoUndergroundAnimation, (Component), (), (),
                       (visualsToHide, visualsParent, undegroundIndicator, moveUndergroundParticles,
                        toGroundMovementOffset, toGroundMovementTime, groundMask, appearAnimationTime,
                        appearFromGroundParticles, hideAnimationSFX, moveToGroundAnimationSFX))
};

// The burrow: the enemy sinks, tunnels after the player, waits a moment where it will come up, and pops out.
class UndergroundMovementState : public CooldownStateBase {
 public:
  bool IsStateWorking() const override { return isWorking; }
  void OnEnter() override;
  void OnExit() override;

 private:
  void Tunnel();
  void WaitToAppear();
  void Appear();
  void Appeared();
  void SetObjectsActive(bool _active);

  Ref<GridMovableBase> movement;
  Ref<GoUndergroundAnimation> goUndergroundAnimation;
  float undergroundMovementSpeed = 10;
  float maxUndergroundTime = 2;
  float appearFromUndergroundDelay = 1;
  std::vector<Ref<Object>> objectsToDisableOnUnderground;
  AudioEvent chasePlayerUndergroundSFX;

  PlayerPursuit pursuit;
  TimerHandle appearFromUndergroundDelayTimer;
  bool isWorking = false;
  BOOST_DESCRIBE_CLASS(UndergroundMovementState, (CooldownStateBase), (), (),
                       (movement, goUndergroundAnimation, undergroundMovementSpeed, maxUndergroundTime,
                        appearFromUndergroundDelay, objectsToDisableOnUnderground, chasePlayerUndergroundSFX))
};

}  // namespace Prototypes::Duvodoved::Gameplay
