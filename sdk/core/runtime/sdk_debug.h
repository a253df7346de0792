#pragma once

#include <boost/describe.hpp>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/time/date_time.h"

namespace sdk {

struct SDKLog;

// The services' debug log and test-mode switches. Both fill up whether or not a developer console is there to show
// them.
class SDKDebug {
 public:
  // The names are part of saved keys.
  enum class ServiceName {
    QuorAds,
    Chartboost,
    SuperAwesome,
    Kidoz,
    IronSourceMediation,
    AdMobMediation,
    StatsTracker,
    HuaweiAds,
    QuorTools = 9,
    EngineMediation = 11,
    IronSourceAnalytics,
    DeepLinking,
    GraviteMediation,
    EngineAnalytics,
    Mintegral,
    OdeeoPlayOn,
    Playwire,
    QuorTrace,
    Adverty
  };
  BOOST_DESCRIBE_NESTED_ENUM(ServiceName, QuorAds, Chartboost, SuperAwesome, Kidoz, IronSourceMediation, AdMobMediation,
                             StatsTracker, HuaweiAds, QuorTools, EngineMediation, IronSourceAnalytics, DeepLinking,
                             GraviteMediation, EngineAnalytics, Mintegral, OdeeoPlayOn, Playwire, QuorTrace, Adverty)

  static void Log(ServiceName _service, std::string _message);
  // Offers the service a test-mode switch in the console.
  static void InitDebugService(ServiceName _service);
  static bool IsServiceInTestMode(ServiceName _service);
  // The key in the SDK's store that holds 1 while the service is in test mode.
  static std::string TestModeKey(ServiceName _service);
};

// One line of a service's debug log, as the developer console lists it.
struct SDKLog {
  SDKDebug::ServiceName service_name;
  std::string message;
  // Local time.
  platform::DateTime date;
};

// Everything that the SDK core has to say to the developer console, or to ask of it. The core works the same without
// one.
struct ConsoleHooks {
  static constexpr size_t LOG_QUEUE_LIMIT = 200;

  // Newest first; the console takes entries from the back, and so does the limit.
  static inline std::deque<SDKLog> logQueue;
  static inline std::vector<SDKDebug::ServiceName> debugServices;
  static inline engine::Event<SDKDebug::ServiceName> OnDebugServiceAdded;
  static inline engine::Event<> OnPrivacyAnswerChanged;
  // With the network's title, the ad type and whether the reward was given.
  static inline engine::Event<const std::string&, const std::string&, bool> OnAdCompleted;
  // The console keeps this up to date.
  static inline bool console_open = false;
};

}  // namespace sdk
