#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Prototypes {

// The game's section of settings.yaml: what differs from one deployment to the next.
struct GameSettings {
  static GameSettings& Current() {
    static GameSettings settings;
    return settings;
  }

  // The start of the game waits at most this long for the date.
  double timeServerTimeoutSeconds = 2;
  // Written into the save's records. Readers accept any.
  std::string saveLibraryName = "Duvodoved, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  BOOST_DESCRIBE_CLASS(GameSettings, (), (timeServerTimeoutSeconds, saveLibraryName), (), ())
};

}  // namespace Prototypes
