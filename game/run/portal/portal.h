#pragma once

#include <vector>

#include "game/framework/animation/tween_holder.h"

namespace engine {
class Collider;
class Drawable;
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

class AppearFromPortalAnimation;
class ClosePortalAnimation;

// Turns the portal's inside once a second, for as long as it plays.
class PortalRotationAnimation : public Tracked {
 public:
  void PlayAnimation(Ref<SpriteRenderer> _portalRenderer);
  void StopAnimation() { tweenHolder.StopTween(); }

 private:
  TweenHolder tweenHolder;
};

// The hole in the sky that bosses and cages come out of, and that the player closes after the fight. While it is open,
// the props of the land step aside from its mouth.
class Portal : public Component {
 public:
  using Renderers = std::vector<Ref<Drawable>>;

  void Init();
  void PrepareAsFinalBossPortal() { SetFinalBossPortalParticlesState(true); }
  void SetColliderState(bool _enabled);

  void AppearFromPortal(const Renderers& _renderers, Transform& _object, Callback<> _onComplete);
  // Slower, with a shaking camera and a darkened screen.
  void AppearFinalBossFromPortal(const Renderers& _renderers, Transform& _object, Callback<> _onComplete);
  void StartPlayerClosePortalSequence(Callback<> _onComplete);

 private:
  void SetInsidePortalVisuals(bool _enabled);
  void SetScreenOverlayState(bool _enabled);
  void SetFinalBossPortalParticlesState(bool _enabled);

  Ref<AppearFromPortalAnimation> appearFromPortalAnimation;
  Ref<ClosePortalAnimation> closePortalAnimation;
  Ref<SpriteRenderer> portalRenderer;
  Ref<Collider> portalCollider;
  std::vector<Ref<ParticleEmitter>> finalBossPortalParticles;
  Ref<SpriteRenderer> finalBossScreenOverlayRenderer;
  PortalRotationAnimation portalRotationAnimation;
  TweenHolder screenOverlayHolder;
  // The radius of the ground that it keeps clear, in world units.
  float groundClearance = 0;
  BOOST_DESCRIBE_CLASS(Portal, (Component), (), (),
                       (appearFromPortalAnimation, closePortalAnimation, portalRenderer, portalCollider,
                        finalBossPortalParticles, finalBossScreenOverlayRenderer, groundClearance))
};

}  // namespace Prototypes::Duvodoved::Gameplay
