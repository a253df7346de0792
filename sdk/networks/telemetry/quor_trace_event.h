#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace sdk {

struct InstallRefererData;

enum class EventType { defaultEvent, customEvent };

// The game receives these as numbers. A success means that the event was admitted, not that it arrived.
enum class SendResult {
  Success,
  SuccessTrimmed,
  FailedSessionTooLong,
  FailedEventTypeDisabled,
  FailedEventConfigDoesNotExist,
  FailedEventDisabled,
  FailedEventPercentage,
  FailedEventTrackLimitsReached,
  FailedThrottleLimitsReached,
  FailedParameterCountExceeded
};
BOOST_DESCRIBE_ENUM(SendResult, Success, SuccessTrimmed, FailedSessionTooLong, FailedEventTypeDisabled,
                    FailedEventConfigDoesNotExist, FailedEventDisabled, FailedEventPercentage,
                    FailedEventTrackLimitsReached, FailedThrottleLimitsReached, FailedParameterCountExceeded)

// One without a value is not written, but counts towards its event's limit.
struct EventParameter {
  std::string key;
  std::optional<std::string> value;
};
using EventParameters = std::vector<EventParameter>;

// One telemetry event, from its raising to its posting. The installation's context is filled in once it is admitted.
struct QuorTraceEvent {
  void SetInstallSourceData(const std::optional<InstallRefererData>& _referrer);
  void InvokeResultAction(SendResult _result) const;
  // The record that the service expects: every value a string, and absent ones left out. The text lasts until the
  // next call.
  const std::string& ToJson() const;

  std::string eventName;
  EventType eventType = EventType::defaultEvent;
  // With none, the record has no "ep".
  EventParameters eventParameters;
  engine::Callback<SendResult> sendResultAction;
  bool isTrimmed = false;
  // The service's real time when it was raised; negative if that was before the configuration took effect.
  float realtimeSinceStartup = 0;

  // Both in Unix milliseconds.
  std::string timeStamp;
  std::string installTimeStamp;
  int64_t userID = 0;
  EventParameters userParameters;
  std::string sessionNumber;
  std::string appID;
  int appVersionCode = 0;
  std::optional<std::string> country;
  int platform = 0;
  int majorVersion = 0;
  int minorVersion = 0;
  std::optional<std::string> installSourceName;
  std::optional<std::string> installSourceMedium;
  std::optional<std::string> installSourceSource;
  std::optional<int> abTestId;
  std::optional<int> abTestVariantId;
};

}  // namespace sdk
