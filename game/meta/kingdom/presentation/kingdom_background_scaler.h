#pragma once

#include "game/framework/foundation.h"

namespace engine {
class AspectFitter;
}

namespace Prototypes::Kingdom {

// Keeps what the scroll view moves as large as the kingdom's picture, which is as wide as the window. The picture is
// fitted outside its parent, whose size is about to follow from it.
class KingdomBackgroundScaler : public Component {
 public:
  // Takes effect on the next frame.
  void Recalculate();
  void MatchSize();

 private:
  void OnFirstFrame() override;
  void AspectRatioChanged(float) { Recalculate(); }
  void FinishFitting();

  Ref<UiTransform> sourceRectTransform;
  Ref<UiTransform> targetRectTransform;
  Ref<AspectFitter> aspectRatioFitter;
  Ref<Transform> fitterParent;  // Set only while the fitter is away from it.
  BOOST_DESCRIBE_CLASS(KingdomBackgroundScaler, (Component), (), (),
                       (sourceRectTransform, targetRectTransform, aspectRatioFitter))
};

}  // namespace Prototypes::Kingdom
