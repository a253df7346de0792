#pragma once

#include "game/framework/foundation.h"

namespace Prototypes {

// Holds the event sounds while an ad is showing. It goes to the engine directly, so it works whatever Config says.
class WwiseAdServicesFix : public Component {
 public:
  // Once, as the application loads.
  static void CreateAtLoad();

 private:
  void OnCreate() override;
  void OnApplicationFocus(bool _focused) override;

  void StateChange(int _state);
  Routine SuspendAgainAtEndOfFrame();

  int lastState = 0;
};

}  // namespace Prototypes
