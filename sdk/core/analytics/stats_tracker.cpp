/*
 * Sends one tracking request and forgets it: the address is completed with what identifies the
 * app, and a failure ends as a line in the log.
 */
#include "sdk/core/analytics/stats_tracker.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/http/http.h"
#include "platform/text/percent_encoding.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {
namespace {

// So that calls to a tracker that never answers do not pile up.
constexpr double TIMEOUT_SECONDS = 60;

// _value is percent-encoded here, so callers pass it raw. An address that already contains
// "&platform=ios" keeps its own value.
void AppendIfMissing(std::string& _url, const std::string& _start, const std::string& _value) {
  if (_url.find(_start, 1) == _url.npos) _url += _start + platform::PercentEncodeQueryValue(_value);
}

}  // namespace

void StatsTracker::CallUrl(std::string _url) {
  if (!AppConfig::SettingsOrDefaults().ad_tracker_enabled) return;
  AppendIfMissing(_url, "&platform=", AppConfig::platform_name());
  AppendIfMissing(_url, "&bundle_id=", SystemUtils::GetBundleID());
  AppendIfMissing(_url, "&app_version=", SdkSettings::Current().version);

  const platform::HttpCall call = platform::Http::Send({.url = _url, .timeoutSeconds = TIMEOUT_SECONDS});
  SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, "StatsTracker CallUrl (url: " + _url + ")");
  // The callback holds its own copies of the call and the address, because both locals can be gone
  // when the answer arrives.
  WhenDone(call, [call, _url] {
    if (call.Response().Succeeded()) return;
    engine::Log::Info(fmt::format("Error while requesting url: {} with error: {}", _url, call.Response().error));
  });
}

}  // namespace sdk
