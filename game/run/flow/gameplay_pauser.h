#pragma once

#include <set>
#include <string>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// The reasons for which the run is paused, each a fixed text. The game stands still while there is at least one.
class GameplayPauser {
 public:
  // Registering a source twice, or removing one that is not there, changes nothing.
  void PauseGameRequest(const std::string& _pauseIdentifier);
  void ResumeGameRequest(const std::string& _pauseIdentifier);
  bool IsPauseRequestExist(const std::string& _identifier) const { return activePauseSources.contains(_identifier); }

  // Once for each transition, not for each source.
  Event<bool> PauseStateChanged;

 private:
  std::set<std::string> activePauseSources;
};

// Greets a player who comes back from the background with the pause popup.
class OnApplicationPauseGameplayPauser : public Component {
 public:
  void DebugApplicationPausedTrue();
  void DebugApplicationPausedFalse();

 private:
  void OnFirstFrame() override;
  void ApplicationPaused(bool _pauseState);

  BOOST_DESCRIBE_CLASS(OnApplicationPauseGameplayPauser, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
