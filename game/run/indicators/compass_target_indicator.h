#pragma once

#include "game/framework/core/singleton.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/run/indicators/target_indicator_base.h"

namespace Prototypes::Duvodoved::Gameplay {

// A needle in the HUD that points at the goal, with a little wobble.
class CompassTargetIndicator : public TargetIndicatorBase {
 public:
  void Init() override {}
  void SetTarget(Ref<Transform> _target) override { target = _target; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override { showHideAnimation->Show({}); }
  void OnUpdate() override;

  Ref<UiTransform> arrow;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  float noiseSpeed = 0;
  float noiseAmplitude = 0;  // Degrees.
  Ref<Transform> target;
  Ref<Transform> playerTransform;
  float noise = 0;
  BOOST_DESCRIBE_CLASS(CompassTargetIndicator, (TargetIndicatorBase), (), (),
                       (arrow, showHideAnimation, noiseSpeed, noiseAmplitude))
};

// Where the compass goes: aside when it shares the HUD with the row of bosses.
class CompassTargetIndicatorPositionGetter : public Singleton<CompassTargetIndicatorPositionGetter> {
 public:
  Vec3 GetPosition() const;

 private:
  Ref<UiTransform> defaultPosition;
  Ref<UiTransform> stageProgressBarEnabledPosition;
  BOOST_DESCRIBE_CLASS(CompassTargetIndicatorPositionGetter, (Singleton), (), (),
                       (defaultPosition, stageProgressBarEnabledPosition))
};

}  // namespace Prototypes::Duvodoved::Gameplay
