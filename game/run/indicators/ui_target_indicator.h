#pragma once

#include <string_view>

#include "game/framework/animation/tween_holder.h"
#include "game/run/indicators/target_indicator_base.h"

namespace engine {
class Image;
class ParticleEmitter;
}  // namespace engine

namespace Prototypes {
class CameraBounds;
}  // namespace Prototypes

namespace Prototypes::Duvodoved::Gameplay {

class IdentifierBasedAnimator;
class UITargetIndicatorTransparency;

// The goal arrow. It travels with the hero, flies out towards each new target, and then waits at the edge of the screen
// for as long as the target is beyond it.
class UITargetIndicator : public TargetIndicatorBase {
 public:
  static constexpr float FIXED_DISTANCE = 5;  // From the hero, when it does not keep to the edge.
  static constexpr std::string_view indicatorAnimationName = "Indicate";

  void Init() override;
  void SetTarget(Ref<Transform> _target) override;
  // For good.
  void Disable();

  Object& GetVisualsParent() const { return *visualsParent; }
  const Vec3& GetOriginalScale() const { return m_originalScale; }
  UITargetIndicatorTransparency& GetIndicatorTransparency() const { return *m_indicatorTransparency; }

 private:
  void OnUpdate() override;
  void StartIndicatingPosition();
  Vec3 GetOffsetFromPlayer() const;
  void SetImagesShown(bool _shown);
  void SetOriginalIconOrientation();

  Ref<Object> visualsParent;
  Ref<Image> m_visual;
  bool shouldBeOnScreenEdge = true;
  Ref<IdentifierBasedAnimator> arrowAnimator;
  Ref<IdentifierBasedAnimator> eyeAnimator;
  bool m_showAnimatedStart = true;
  float indicationStartAnimDuration = 2;

  Ref<Transform> m_target;
  Ref<Transform> m_player;
  Ref<CameraBounds> m_cameraBounds;
  Ref<UITargetIndicatorTransparency> m_indicatorTransparency;
  Ref<ParticleEmitter> m_particles;
  TweenHolder flyOutTweenHolder;
  Quat m_originalIconOrient;
  Vec3 m_originalScale{1};
  bool m_containsTarget = false;  // Follows the target frame by frame; not during the fly-out.
  bool m_isVisible = false;
  BOOST_DESCRIBE_CLASS(UITargetIndicator, (TargetIndicatorBase), (), (),
                       (visualsParent, m_visual, shouldBeOnScreenEdge, arrowAnimator, eyeAnimator, m_showAnimatedStart,
                        indicationStartAnimDuration))
};

}  // namespace Prototypes::Duvodoved::Gameplay
