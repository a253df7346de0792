#pragma once

#include <string>

namespace sdk {

// Calls the publisher's ad tracker, if the configuration enables it. Nobody waits for the answer, and there is no
// retry.
class StatsTracker {
 public:
  // Adds the platform, the bundle id and the app's version where the address lacks them.
  static void CallUrl(std::string _url);
};

}  // namespace sdk
