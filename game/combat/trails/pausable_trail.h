#pragma once

#include "game/framework/core/pauser.h"

namespace engine {
class Trail;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Keeps a trail from fading during the game's pause, and lets it go on afterwards as if no time had passed.
class PausableTrail : public PausableBase {
 public:
  void SetPauseState(bool _pauseState) override;

 protected:
  void OnCreate() override;

  // Its own object's, unless one is given. Without one the component does nothing.
  Ref<Trail> trailRenderer;

 private:
  bool isTrailPaused = false;
  float originalTrailTime = 0;
  Duration pauseTime;
  RoutineHandle setOriginalTrailTimeCoroutine;
  BOOST_DESCRIBE_CLASS(PausableTrail, (PausableBase), (), (trailRenderer), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
