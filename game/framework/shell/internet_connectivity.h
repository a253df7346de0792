#pragma once

#include "game/framework/diagnostics/config.h"
#include "platform/http/http.h"

namespace Prototypes {

// Whether the network can be reached. Config can make it seem cut off.
struct InternetConnectivity {
  static bool IsInternetAvailable() { return !Config::SIMULATE_NETWORK_ERROR && platform::Http::IsReachable(); }
};

}  // namespace Prototypes
