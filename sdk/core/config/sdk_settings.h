#pragma once

#include <boost/describe.hpp>
#include <string>

#include "sdk/core/tools/aes.h"

namespace sdk {

// The addresses of the publisher's services.
struct HostSettings {
  // Both end with "/".
  std::string configPrimary;
  std::string configSecondary;
  std::string events;
  std::string telemetry;
  // Any address whose answer carries a "Date" header.
  std::string time;
  // The default privacy page of each publishing account.
  std::string privacyQuorvex;
  std::string privacyPebbleSprout;
  std::string privacyOrchardpeak;
  std::string privacyFernwick;
};
BOOST_DESCRIBE_STRUCT(HostSettings, (),
                      (configPrimary, configSecondary, events, telemetry, time, privacyQuorvex, privacyPebbleSprout,
                       privacyOrchardpeak, privacyFernwick))

struct ConsoleSettings {
  // The SHA-512 digest of the unlock code, in 128 lower-case hexadecimal digits. Without one the console never opens.
  std::string KEY;
  // Shown in the "General" tab, below what the build knows about itself.
  std::string buildInfo;
  // The https origin of the snapshot web service. Without one there are only local snapshots.
  std::string snapshotService;
};
BOOST_DESCRIBE_STRUCT(ConsoleSettings, (), (KEY, buildInfo, snapshotService))

// What differs from one deployment to the next. The application fills it in before the first scene loads.
struct SdkSettings {
  static SdkSettings& Current() {
    static SdkSettings settings;
    return settings;
  }

  std::string bundleId;
  // Numbers joined by points.
  std::string version;
  std::string commitId;
  HostSettings hosts;
  AES::Secrets sharedStorage;
  ConsoleSettings console;
};
BOOST_DESCRIBE_STRUCT(SdkSettings, (), (bundleId, version, commitId, hosts, sharedStorage, console))

}  // namespace sdk
