#pragma once

#include "platform/json/json.h"
#include "standins/hosts/loopback_server.h"

namespace sdk {
struct HostSettings;
}

namespace standins {

// Stands in for the publisher's services, so that the whole game works without the internet and nothing leaves the
// machine. Its configuration is the packaged one with the ad tracker pointed here; events are accepted and only
// journaled.
//
// The addresses inside what it serves name HOST_NAME rather than its port, which the next process will not have. So a
// configuration that was cached still reaches the stand-ins of whichever launch reads it.
class PublisherHosts : public LoopbackServer {
 public:
  static constexpr char HOST_NAME[] = "publisher-hosts.invalid";
  static constexpr char CONFIG_PRIMARY_PATH[] = "/config/primary/";
  static constexpr char CONFIG_SECONDARY_PATH[] = "/config/secondary/";
  static constexpr char EVENT_PATH[] = "/v3/insert/temp_event";
  static constexpr char TRACKER_PATH[] = "/track";
  static constexpr char TELEMETRY_CONFIG_PATH[] = "/api/v1/config";
  static constexpr char TELEMETRY_RECORDS_PATH[] = "/api/v1/records";
  static constexpr char TIME_PATH[] = "/time";
  static constexpr char PRIVACY_PATH[] = "/privacy";

  PublisherHosts();
  ~PublisherHosts();

  // "http://" and HOST_NAME, followed by the path.
  static std::string LastingUrl(std::string_view _path);

  // Each address that `_hosts` leaves empty becomes one of this server's. Returns whether they all were.
  bool FillIn(sdk::HostSettings& _hosts) const;
  // What both configuration hosts answer from now on.
  void ServeConfig(const std::string& _document);
  // What the telemetry host answers from now on, with this server's endpoint and time put in.
  void ServeTelemetryConfig(platform::Json _document);
};

}  // namespace standins
