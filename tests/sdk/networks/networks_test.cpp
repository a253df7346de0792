/*
 * Prepares the configurations that the network tests run on, starts the SDK with them and reads
 * back what the hosts received. Changes gather in `appConfig` and `telemetryConfig` and take
 * effect when LoadSdk serves them, so they belong before it. After that, Show collects results in
 * `answers`, while Records and Tracked wait for background tasks before they read the hosts'
 * requests.
 */
#include "tests/sdk/networks/networks_test.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/tasks/task.h"
#include "platform/text/strings.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/networks/register_sdk_networks.h"

using standins::PublisherHosts;

namespace {

// Expects the file to exist and be readable: value() is called on both results without a check.
platform::Json ReadJson(std::string_view _path) {
  return platform::Json::Parse(platform::TryReadFile(engine::ContentFiles::Find(_path).value()).value());
}

}  // namespace

NetworksTest::NetworksTest()
    : appConfig(ReadJson("sdk/app_config.android")), telemetryConfig(ReadJson("standins/telemetry_config.json")) {
  SetSetting("ad_tracker_enabled", true);
  // Points the tracker at the test's own host, which is where Tracked finds its calls.
  SetSetting("ad_tracker_link", hosts.Url(PublisherHosts::TRACKER_PATH));
  SetSetting("ab_tests", Json());
  sdk::ConnectSdkNetworks();
}

// Keys are numbered by position: {"video", "interstitial"} gives 101 and 102 to the first unit,
// 201 and 202 to the second. Doubled braces stand for single ones in the format.
void NetworksTest::OfferOnly(int _network, const Texts& _types) {
  Json::Array places;
  for (const std::string& type : _types) {
    places.push_back(Json::Parse(fmt::format(
        R"({{"keyword": "{}", "ad": [{{"ad_network_id": {}, "type": "{}", "key": "{}01", "key_no_comp": "{}02",
            "fill_rate": 1, "enabled": true}}]}})",
        places.empty() ? PLACE.getKeyword() : type, _network, type, places.size() + 1, places.size() + 1)));
  }
  appConfig.Set("ads", places);
}

// Edits a copy of the settings and stores it back, leaving the other settings as they were.
void NetworksTest::SetSetting(std::string_view _key, Json _value) {
  Json settings = appConfig["settings"];
  settings.Set(_key, std::move(_value));
  appConfig.Set("settings", settings);
}

void NetworksTest::DeclareAdult(bool _consents) {
  sdk::PrivacySettings::WaitForPrivacySettings(false);
  sdk::PrivacySettings::SetAgeOverKidsProtectionLimit(true);
  sdk::PrivacySettings::SetDataCollectionConsent(_consents);
  // Comes last, so that age and consent are already set when the settings count as collected.
  sdk::PrivacySettings::PrivacySettingsCollected();
}

void NetworksTest::LoadSdk(std::string_view _moreYaml) {
  hosts.ServeConfig(appConfig.ToString());
  hosts.ServeTelemetryConfig(telemetryConfig);
  // The extra YAML joins the scene at its top level, so it has to start with a key such as
  // "children:".
  LoadScene(fmt::format("extends: [scenes/intro/sdk, scenes/intro/networks]\n{}", _moreYaml));
}

void NetworksTest::Start(std::string_view _moreYaml) {
  LoadSdk(_moreYaml);
  RunFor(0.5);
}

// The result says whether a show began, not how it ended. An ad that reports at once may have
// filled `answers` before this returns.
bool NetworksTest::Show(const sdk::AdLocationKeyword& _place) {
  const bool hasBegun =
      sdk::AdServices::ShowAd(_place, {this, [this](bool _completed) { answers.push_back(_completed); }});
  Step(2);
  return hasBegun;
}

// Compares whole labels, so part of a label's text does not match.
bool NetworksTest::IsShown(std::string_view _text) const {
  return std::ranges::count(TextsOf(engine::ScreenQueries::GetVisibleLabels()), _text) > 0;
}

// Returns the live unit, so a test can change its state through the reference. With several units
// of one type, the first is taken.
sdk::AdData& NetworksTest::Unit(std::string_view _type) {
  for (const auto& unit : sdk::AdServices::unique_ads) {
    if (unit->type == _type) return *unit;
  }
  throw std::out_of_range("There is no such unit.");
}

std::vector<platform::Json> NetworksTest::Records(std::string_view _event) {
  platform::Task::WaitForAll(10);
  std::vector<Json> records;
  for (const standins::HostRequest& post : hosts.Received(PublisherHosts::TELEMETRY_RECORDS_PATH)) {
    const Json body = Json::Parse(post.body);
    // One post may carry several records, so they are unpacked one by one, in the order received.
    for (const Json& record : body["records"].AsArray()) {
      if (record["value"]["ev"].AsString() == _event) records.push_back(record["value"]);
    }
  }
  return records;
}

NetworksTest::Texts NetworksTest::Parameters(std::string_view _event) {
  Texts parameters;
  for (const Json& record : Records(_event)) parameters.push_back(record["ep"].ToString());
  return parameters;
}

std::vector<standins::HostRequest> NetworksTest::Tracked(std::string_view _action) {
  platform::Task::WaitForAll(10);
  std::vector<standins::HostRequest> calls = hosts.Received(PublisherHosts::TRACKER_PATH);
  // Filters the local list, so the host keeps its requests for later calls.
  std::erase_if(calls, [&](const standins::HostRequest& _call) { return _call.Parameter("action") != _action; });
  return calls;
}

// Counts messages that contain the text, each once, over the whole queue and not just since the
// last call.
int NetworksTest::CountDebugLogged(std::string_view _text) {
  return static_cast<int>(std::ranges::count_if(
      sdk::ConsoleHooks::logQueue, [&](const sdk::SDKLog& _log) { return platform::Contains(_log.message, _text); }));
}
