#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

// Tells its listeners the window's new width-to-height ratio whenever that changes. The first listener creates it.
class AspectRatioChangeDetector : public Component {
 public:
  static void AddListener(Callback<float> _onAspectRatioChanged);
  static void RemoveListener(Owner _listener);

  static float GetCurrentAspectRatio();

 private:
  void OnEnable() override { currentAspectRatio = GetCurrentAspectRatio(); }
  void OnUpdate() override;

  static inline Ref<AspectRatioChangeDetector> instance;

  Event<float> onAspectRatioChanged;
  float currentAspectRatio = 0;
};

}  // namespace Prototypes
