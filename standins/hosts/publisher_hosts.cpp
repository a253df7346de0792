/*
 * Sets up the publisher's endpoints as routes of a loopback server and points the SDK's host
 * settings at them. The constructor gives HOST_NAME an alias to the current port, then serves the
 * packaged documents with their inner addresses rewritten to that name. FillIn hands out direct
 * addresses with the port instead, for use within this process. ServeConfig and
 * ServeTelemetryConfig can be called again later to replace what is served.
 */
#include "standins/hosts/publisher_hosts.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/http/http.h"
#include "platform/json/json.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"

namespace standins {
namespace {

using sdk::HostSettings;

constexpr char PRIVACY_PAGE[] = "sdk/PrivacyPolicy/PrivacyPolicy.html";
constexpr char TELEMETRY_CONFIG[] = "standins/telemetry_config.json";

// Pairs each address field with the path it should lead to. Events and telemetry get the bare
// server address, and the four privacy fields share one page.
constexpr std::pair<std::string HostSettings::*, std::string_view> PATHS[] = {
    {&HostSettings::configPrimary, PublisherHosts::CONFIG_PRIMARY_PATH},
    {&HostSettings::configSecondary, PublisherHosts::CONFIG_SECONDARY_PATH},
    {&HostSettings::events, ""},
    {&HostSettings::telemetry, ""},
    {&HostSettings::time, PublisherHosts::TIME_PATH},
    {&HostSettings::privacyQuorvex, PublisherHosts::PRIVACY_PATH},
    {&HostSettings::privacyPebbleSprout, PublisherHosts::PRIVACY_PATH},
    {&HostSettings::privacyOrchardpeak, PublisherHosts::PRIVACY_PATH},
    {&HostSettings::privacyFernwick, PublisherHosts::PRIVACY_PATH}};

std::string ReadContent(std::string_view _path) {
  return platform::TryReadFile(engine::ContentFiles::Find(_path).value_or("")).value_or("");
}

// A configuration that does not parse is served as it is. Otherwise the settings are edited apart
// and set back, which keeps their other entries.
std::string WithTracker(const std::string& _config, const std::string& _trackerUrl) {
  std::optional<platform::Json> document = platform::Json::TryParse(_config);
  if (!document) return _config;
  platform::Json settings = (*document)["settings"];
  settings.Set("ad_tracker_enabled", true);
  settings.Set("ad_tracker_link", _trackerUrl);
  document->Set("settings", settings);
  return document->ToString();
}

}  // namespace

PublisherHosts::PublisherHosts() {
  platform::Http::SetAlias(HOST_NAME, platform::ReplaceAll(Url(), "http://", ""));
  ServeConfig(WithTracker(ReadContent(sdk::AppConfig::CONFIG_FILE_NAME_ANDROID), LastingUrl(TRACKER_PATH)));
  ServeTelemetryConfig(platform::Json::TryParse(ReadContent(TELEMETRY_CONFIG)).value_or(platform::Json()));
  Answer(PRIVACY_PATH, {.body = ReadContent(PRIVACY_PAGE), .contentType = "text/html; charset=utf-8"});
  for (const char* path : {EVENT_PATH, TRACKER_PATH, TIME_PATH, TELEMETRY_RECORDS_PATH}) Answer(path, {.body = "{}"});
}

// This body runs before the base class's destructor, so the alias changes while the server is
// still up.
PublisherHosts::~PublisherHosts() { platform::Http::SetAlias(HOST_NAME, ""); }

std::string PublisherHosts::LastingUrl(std::string_view _path) {
  return "http://" + std::string(HOST_NAME) + std::string(_path);
}

// With one of the nine addresses already set, the other eight are filled in and the result is
// false.
bool PublisherHosts::FillIn(HostSettings& _hosts) const {
  bool wereAllEmpty = true;
  for (const auto& [address, path] : PATHS) {
    if ((_hosts.*address).empty()) {
      _hosts.*address = Url(path);
    } else {
      wereAllEmpty = false;
    }
  }
  return wereAllEmpty;
}

void PublisherHosts::ServeConfig(const std::string& _document) {
  for (const char* path : {CONFIG_PRIMARY_PATH, CONFIG_SECONDARY_PATH}) Answer(path, {.body = _document});
}

void PublisherHosts::ServeTelemetryConfig(platform::Json _document) {
  _document.Set("trackingEndpoint", LastingUrl(TELEMETRY_RECORDS_PATH));
  Route(TELEMETRY_CONFIG_PATH, [_document](const HostRequest&) {
    // The captured document is const inside the lambda, so each answer stamps its own copy with
    // the time of the request.
    platform::Json answer = _document;
    answer.Set("timestamp", platform::Clock::UtcNow().UnixMilliseconds());
    return HostAnswer{.body = answer.ToString()};
  });
}

}  // namespace standins
