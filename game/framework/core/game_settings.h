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

  // Any address whose answer carries a "date" header.
  std::string timeServer;
  // The start of the game waits this long at most.
  double timeServerTimeoutSeconds = 2;
  // Written into the save's records. Readers accept any.
  std::string saveLibraryName = "Duvodoved, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  BOOST_DESCRIBE_CLASS(GameSettings, (), (timeServer, timeServerTimeoutSeconds, saveLibraryName), (), ())
};

}  // namespace Prototypes
