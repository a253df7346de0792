/*
 * Declares a component that brings an object out of a portal, with a plain entry and a final boss
 * entry built on it. The caller gives the drawables to mask, the transform to move and a callback
 * for the end. The points, times, mask and particles are the component's own fields.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/framework/foundation.h"

namespace engine {
class Drawable;
class ParticleEmitter;
class SpriteMask;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Slides something out of the portal. A mask hides whatever of it is still inside.
class AppearFromPortalAnimation : public Component {
 public:
  using Renderers = std::vector<Ref<Drawable>>;

  // The object jumps to the start position at once. The callback runs after the mask and the
  // particles are off.
  void PlayAppearAnimation(const Renderers& _renderers, Transform& _object, Callback<> _onComplete,
                           std::optional<float> _customAppearTime = {});
  void AppearFinalBoss(const Renderers& _renderers, Transform& _object, Callback<> _onComplete);

 private:
  // Needs the same renderers for on and off, or some keep their mask setting.
  void SetMasked(const Renderers& _renderers, bool _masked);

  Ref<Transform> startPosition;
  Ref<Transform> targetPosition;
  // Used when the caller passes no time.
  float appearTime = 0;
  Ref<SpriteMask> spriteMask;
  std::vector<Ref<ParticleEmitter>> appearParticles;
  float finalBossAppearTime = 0;
  std::vector<Ref<ParticleEmitter>> finalBossAppearParticles;
  BOOST_DESCRIBE_CLASS(AppearFromPortalAnimation, (Component), (), (),
                       (startPosition, targetPosition, appearTime, spriteMask, appearParticles, finalBossAppearTime,
                        finalBossAppearParticles))
};

}  // namespace Prototypes::Duvodoved::Gameplay
