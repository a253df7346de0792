#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Cinematics {

// The root of a cinematic's template. It reports its end, may leave its picture up for a while, then destroys itself.
class CinematicPlayer : public Component {
 public:
  virtual void PlayCinematic(Callback<> _onComplete, Callback<CinematicPlayer&> _onHidden);
  bool IsPlaying() const { return isPlaying; }

 protected:
  virtual void CinematicEnded();
  virtual void TryHide();
  virtual void HideCinematic();

 private:
  float keepVisualsAfterCompletionTime = 0;
  Callback<> onComplete;
  Callback<CinematicPlayer&> onHidden;
  bool isPlaying = false;
  BOOST_DESCRIBE_CLASS(CinematicPlayer, (Component), (), (), (keepVisualsAfterCompletionTime))
};

}  // namespace Prototypes::Duvodoved::Cinematics
