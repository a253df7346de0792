/*
 * Checks the telemetry service from the outside: events go in through QuorTrace, and the tests
 * read the records that reach the test hosts. The configuration arrives with Start(), so an event
 * tracked earlier has to wait, and its answer comes only when that configuration can judge it. The
 * fixture keeps the latest answer in one field, which a late callback may still fill. Time is
 * moved by hand, so the order of Advance(), RunFor(), Start() and Track() decides the timestamps,
 * limits and session length that a test sees.
 */
#include <cmath>

#include "engine/runtime/main_loop.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/networks/telemetry/quor_trace_connectors.h"
#include "sdk/networks/telemetry/quor_trace_package_versions.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"
#include "standins/tools/tools_stand_in.h"
#include "tests/sdk/networks/networks_test.h"

namespace sdk {
namespace {

using standins::PublisherHosts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using enum SendResult;

constexpr auto& CONFIG_PATH = PublisherHosts::TELEMETRY_CONFIG_PATH;
constexpr auto& RECORDS_PATH = PublisherHosts::TELEMETRY_RECORDS_PATH;

class Telemetry : public NetworksTest {
 protected:
  // Runs before the test body, so the setting is in place by the time a test calls Start().
  Telemetry() { SetSetting("ads_enabled", false); }

  // Through the game's facade. No value means that no answer came.
  std::optional<SendResult> Track(const std::string& _name, const std::string& _label = {},
                                  std::optional<double> _value = {}) {
    // Without the reset, the answer to an earlier event would pass for the answer to this one.
    result.reset();
    QuorTrace::TrackEvent(_name, "", "", _label, _value,
                          {this, [this](int _code) { result = static_cast<SendResult>(_code); }});
    return result;
  }

  // A member and not a local of Track(), because the callback of a waiting event writes here long
  // after Track() has returned.
  std::optional<SendResult> result;
};

// Three page views wait for a configuration that allows two ("mts": 2), so the oldest is dropped
// and the newer two are sent in their order.
TEST_F(Telemetry, EarlyEventsLeaveAsOneBatchDatedByTheServersClock) {
  SavedData::Init();
  SavedData::SetString(QuorTraceWrapper::PSEUDO_ID_LONG_SAVE_KEY, "-42");
  SetSetting("ab_tests", Json::Parse(R"({"tests": [{"test_id": 9, "percentage": 1, "enabled_countries": "ALL",
                                                    "variants": [{"variant_id": 4}]}]})"));
  // The schema is JSON text inside a JSON string. Parsing the body takes off one level of escapes
  // and leaves {\"a\":1}, which the expected post below carries as it is.
  hosts.AnswerOnce(CONFIG_PATH, {.body = R"({"trackingEndpoint": ")" + hosts.Url(RECORDS_PATH) + R"(",
      "country": "CZ", "platformId": 2, "timestamp": 1000000, "maxSessionLength": 100, "value_schema": "{\\\"a\\\":1}",
      "defaultEventsEnabled": true, "defaultEvents": [{"ev": "first_open", "en": true, "p": 1, "mts": 1},
                                                      {"ev": "page_view", "en": true, "p": 1, "mts": 2, "mp": 2}]})"});
  QuorTrace::TrackPageView("oldest, so over the limit", 1);
  QuorTrace::TrackPageView("a \"b\"\\\n\x01", 2);
  // The last two views are 23 (3 + 20) and 20 seconds old when Start() runs. "newest" gives no
  // length of its own, so it gets the 3 seconds since the view before it.
  platform::Clock::Advance(3);
  QuorTrace::TrackPageView("newest");
  platform::Clock::Advance(20);
  Start();

  EXPECT_EQ(hosts.Received(CONFIG_PATH).at(0).target,
            "/api/v1/config?app_id=" + AppConfig::app_id() + "&platform=android");
  const std::vector<Json> views = Records("page_view");
  ASSERT_THAT(views, SizeIs(2));
  // Ages are taken off the server's timestamp: 1000000 - 23000 = 977000 milliseconds. The 300 of
  // tolerance leave room for the time that the start itself takes.
  EXPECT_NEAR(views[0]["t"].AsDouble(), 1000000 - 23000, 300);
  EXPECT_NEAR(views[1]["t"].AsDouble(), 1000000 - 20000, 300);
  // Builds the exact text of one record. Only "t" is copied from what was sent, as it is known
  // just roughly; doubled braces are literal ones for fmt. The "it" field is the launch time in
  // seconds with three zeros added, which makes milliseconds.
  const auto record = [&](const Json& _sent, std::string_view _name, std::string_view _parameters) {
    return fmt::format(
        R"({{"value":{{"t":"{}","it":"{}000","uid":"-42","sn":"1","aid":"{}","av":"1002003","ev":"{}",)"
        R"("c":"CZ","p":"2","qtmaj":"2","qtmin":"0","istm":"organic","ists":"store","abid":"9","abv":"4"{}}}}})",
        _sent["t"].AsString(), static_cast<int64_t>(SavedData::first_launch_timestamp()), AppConfig::app_id(), _name,
        _parameters);
  };
  const std::vector<standins::HostRequest> posts = hosts.Received(RECORDS_PATH);
  ASSERT_THAT(posts, SizeIs(1));
  EXPECT_EQ(posts[0].Header("Content-Type"), "application/json");
  // Compares the whole body as text, so the order of fields and records counts too: first_open
  // comes last, after the page views that had waited.
  EXPECT_EQ(posts[0].body, R"({"value_schema": "{\"a\":1}","records": [)" +
                               record(views[0], "page_view", R"(,"ep":{"l":"a \"b\"\\\n\u0001","t":"2"})") + "," +
                               record(views[1], "page_view", R"(,"ep":{"l":"newest","t":"3"})") + "," +
                               record(Records("first_open").at(0), "first_open", "") + "]}");
}

TEST_F(Telemetry, AnInstallSourceIsLeftOutOnlyWhereTheReferrerLacksIt) {
  // The campaign is named but empty and the medium is not named at all, so "istm" must be null in
  // the record, not an empty text.
  services.tools->installReferrer = "utm_campaign=&utm_source=store";
  Start();
  const Json record = Records("app_open").at(0);
  EXPECT_EQ(record["istn"].AsString(), "");
  EXPECT_TRUE(record["istm"].IsNull());
  EXPECT_EQ(record["ists"].AsString(), "store");
}

// Each length runs from the previous view. "before" has the 30 seconds ahead of it, and "after"
// counts the 2 seconds since "before", though the start fell between them.
TEST_F(Telemetry, APageThatSpansTheStartKeepsItsLength) {
  platform::Clock::Advance(30);
  QuorTrace::TrackPageView("before");
  Start();
  RunFor(2);
  QuorTrace::TrackPageView("after");
  EXPECT_THAT(Parameters("page_view"), ElementsAre(R"({"l":"before","t":"30"})", R"({"l":"after","t":"2"})"));
}

TEST_F(Telemetry, EachRuleRefusesWithItsOwnCode) {
  telemetryConfig.Set("maxSessionLength", 100);
  telemetryConfig.Set("defaultEventsEnabled", false);
  // Each entry fails by a different rule: "off" lacks "en", "never" may be sent zero times, "once"
  // one time and without parameters. An "mts" of -1 sets no limit, so "half" depends on the user's
  // percentage alone.
  telemetryConfig.Set("customEvents", Json::Parse(R"([{"ev": "off", "p": 1, "mts": -1},
      {"ev": "half", "en": true, "p": 0.5, "mts": -1}, {"ev": "never", "en": true, "p": 1, "mts": 0},
      {"ev": "once", "en": true, "p": 1, "mts": 1, "mp": 0}])"));
  EXPECT_EQ(Track("unknown"), std::nullopt);
  Start();
  EXPECT_EQ(result, FailedEventConfigDoesNotExist) << "a waiting event hears of its refusal";
  EXPECT_THAT(hosts.Received(RECORDS_PATH), SizeIs(0));
  EXPECT_EQ(CountDebugLogged("app_open, Default events disabled!"), 1);

  EXPECT_EQ(Track("off"), FailedEventDisabled);
  EXPECT_EQ(Track("never"), FailedEventTrackLimitsReached);
  EXPECT_EQ(Track("once", "label"), FailedParameterCountExceeded);
  // The refused call with a label has not used up the single send, so this one still succeeds and
  // only the next meets the limit.
  EXPECT_EQ(Track("once"), Success);
  EXPECT_EQ(Track("once"), FailedEventTrackLimitsReached);
  // An empty name gets no answer at all, not even a refusal.
  EXPECT_EQ(Track(""), std::nullopt);

  EXPECT_EQ(SavedData::GetDouble(QuorTraceWrapper::PERCENTAGE_KEY, -1), QuorTraceWrapper::UserPercentage());
  // Draws are clamped to 0..1, and NaN ends at 1. An event passes while the draw is not above its
  // "p": 0.5 against 0.5 is sent, 1 against 0.5 is refused.
  const std::tuple<double, std::string, SendResult> draws[] = {{-0.2, "0", Success},
                                                               {0.5, "0.5", Success},
                                                               {1.7, "1", FailedEventPercentage},
                                                               {NAN, "1", FailedEventPercentage}};
  for (const auto& [draw, text, expected] : draws) {
    QuorTraceWrapper::SetUserEventsPercentage(draw);
    EXPECT_EQ(QuorTraceWrapper::UserPercentageString(), text);
    EXPECT_EQ(Track("half"), expected) << draw;
  }
  EXPECT_THAT(Parameters("half"), ElementsAre("null", "null"));

  // The session may last 100 seconds, and this step alone uses them up.
  platform::Clock::Advance(100);
  EXPECT_EQ(Track("half"), FailedSessionTooLong);
}

// The 50th event inside the window is still sent, and then its name is banned. The first 49 have
// left the window after 61 seconds, or the second loop would fail at its second event. In all 49 +
// 50 = 99 records arrive.
TEST_F(Telemetry, TheEventThatFillsTheWindowIsSentAndBansItsName) {
  Start();
  for (int i = 0; i < 49; ++i) ASSERT_EQ(Track("Gameplay"), Success);
  platform::Clock::Advance(61);
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Track("Gameplay"), Success);
  // Ten minutes empty the window but do not lift the ban, which holds for this name only.
  platform::Clock::Advance(600);
  EXPECT_EQ(Track("Gameplay"), FailedThrottleLimitsReached);
  EXPECT_EQ(Track("MainMenu"), Success);
  EXPECT_THAT(Records("Gameplay"), SizeIs(99));
}

// One character more than the longest text is cut off whole. As ž takes two bytes in UTF-8, a cut
// by bytes could leave half of it.
TEST_F(Telemetry, LongTextsAreCutBetweenCharacters) {
  Start();
  const std::string longest = platform::Join(Texts(80, "ž"), "");
  EXPECT_EQ(Track("Gameplay", longest, 2.5), Success);
  EXPECT_EQ(Track("MainMenu", longest + "ž"), SuccessTrimmed);
  // Digits are cut, not rounded: rounding to seven places would give 1234.1234568.
  EXPECT_EQ(Track("Tutorials", "", 1234.123456789), SuccessTrimmed);
  EXPECT_THAT(Parameters("Gameplay"), ElementsAre(R"({"l":")" + longest + R"(","v":"2.5"})"));
  EXPECT_THAT(Parameters("MainMenu"), ElementsAre(R"({"l":")" + longest + R"("})"));
  EXPECT_THAT(Parameters("Tutorials"), ElementsAre(R"({"v":"1234.1234567"})"));
}

TEST_F(Telemetry, ExceptionsAreHeldUntilReadyAndCutToTheConfiguredSize) {
  const auto crash = [] { engine::Log::Write({std::string(300, 'x'), "trace", engine::LogType::Exception}); };
  QuorTraceListener::TrackException("before any configuration", "scene");
  crash();
  Start();
  // A size of 40 is obeyed, while -1 and a text that is no number both lead to 128. The crash held
  // over the start is cut to 256, before this loop changes the setting.
  for (const char* size : {"40", "-1", "many"}) {
    Records("crash");
    QuorTraceWrapper::GetConfigForEvent("crash")->pr = {{"stacktrace_size", size}};
    crash();
  }
  std::vector<size_t> sizes;
  for (const Json& record : Records("crash")) sizes.push_back(record["ep"]["e"].AsString().size());
  EXPECT_THAT(sizes, ElementsAre(256, 40, 128, 128));
  TakeExceptions();
}

TEST_F(Telemetry, ABrokenSubscriberDoesNotStopTheStartButAVersionThatIsNoNumberDoes) {
  SdkSettings::Current().version = "1.2";
  // The exception must stay with this subscriber: it is reported once, and app_open is still sent.
  QuorTraceWrapper::onInitialized.Add(this, [] { throw std::runtime_error("subscriber"); });
  Start();
  EXPECT_THAT(TakeExceptions(), SizeIs(1));
  EXPECT_EQ(CountDebugLogged("OnLoad Exception\n"), 1);
  EXPECT_EQ(Records("app_open").at(0)["av"].AsString(), "0");

  // Three parts give major * 1000000 + minor * 1000 + patch, so 2.10.4 is 2000000 + 10000 + 4.
  // With two parts a small first number gives 0, and 1000001 is returned as it stands; neither
  // looks at the x. 9999.1.1 would need 9999001001, more than a 32-bit int holds, and has no code.
  const std::pair<const char*, std::optional<int>> versions[] = {
      {"2.10.4", 2010004}, {"1000001.x", 1000001},  {"1.2", 0}, {"1.2.x", std::nullopt}, {"9999.1.1", std::nullopt},
      {"", std::nullopt},  {"x.2.3", std::nullopt}, {"1.x", 0}};
  for (const auto& [version, code] : versions) EXPECT_EQ(QuorTraceWrapper::GetVersionCode(version), code) << version;
  EXPECT_EQ(QuorTracePackageVersions::packageVersions().at(0).ToString(), "Quorvex QuorTrace: 2.0.26 May 13, 2024");
}

TEST_F(Telemetry, AVersionWhosePartsAreNoWholeNumbersKeepsTheServiceFromStarting) {
  SdkSettings::Current().version = "1.2.beta";
  Start();
  RunFor(5);
  EXPECT_FALSE(QuorTraceWrapper::IsInitialized());
  EXPECT_EQ(CountLogged("QuorTraceWrapper::GetVersionCode(string) - '1.2.beta' has no version code"), 1);
  EXPECT_THAT(hosts.Received(RECORDS_PATH), SizeIs(0));
}

TEST_F(Telemetry, PlayIsReportedByTapsMinutesAndPauses) {
  Start();
  for (int i = 0; i < 2; ++i) Tap({100, 100});
  RunFor(5);
  EXPECT_THAT(Records("session_start"), SizeIs(0));
  for (int i = 0; i < 3; ++i) Tap({100, 100});
  EXPECT_THAT(Records("session_start"), SizeIs(1));

  RunFor(60);
  EXPECT_THAT(Parameters("fps"), ElementsAre(R"({"t":"60","sf":"60","mf":"60"})"));
  // Only the minutes listed here are reported from now on, and the x is skipped. Of the nine calls
  // 120 and 300 add a record; the one with 60 was sent before.
  QuorTraceWrapper::GetConfigForEvent("fps")->pr = {{"tracked_on", "120;x;300"}};
  FPSTrackerListener listener;
  for (int minute = 1; minute <= 9; ++minute) listener.Track(minute * 60, 1, 1);
  EXPECT_THAT(Parameters("fps"), testing::UnorderedElementsAre(HasSubstr("60"), HasSubstr("120"), HasSubstr("300")));

  // Going to the background sends the time played so far, 5 + 60 seconds, at once.
  engine::MainLoop::SetInBackground(true);
  EXPECT_THAT(Parameters("gameplay_time"), ElementsAre(R"({"t":"65","c":"65"})")) << "without another frame";
}

class BrokenTelemetryHost : public Telemetry, public testing::WithParamInterface<int> {};

TEST_P(BrokenTelemetryHost, CostsOnlyTheRecords) {
  const std::pair<standins::HostAnswer, const char*> cases[] = {
      {{.status = 500}, "Could not download config"},
      {{.body = "<html>"}, "LoadConfig(string) - "},
      {{.body = R"({"trackingEndpoint": "http://127.0.0.1:1/"})"}, "Config is null"},
      {{.stalls = true}, "Config Link"}};
  // The parameter is an index into the table above, so the range of the suite below must grow with
  // it; Range(0, 4) stops at 3.
  const auto& [answer, expected] = cases[GetParam()];
  hosts.AnswerOnce(CONFIG_PATH, answer);
  Start();
  RunFor(40);
  EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADED);
  EXPECT_FALSE(QuorTraceWrapper::IsInitialized());
  // The event is left waiting for a configuration that does not come, so its callback stays
  // silent.
  EXPECT_EQ(Track("Gameplay"), std::nullopt);
  EXPECT_GT(CountDebugLogged(expected), 0);
  EXPECT_THAT(hosts.Received("/api/"), SizeIs(1)) << "no retry, and no record";
}

INSTANTIATE_TEST_SUITE_P(Answers, BrokenTelemetryHost, testing::Range(0, 4));

TEST_F(Telemetry, AFailedPostIsNeitherReportedNorRepeated) {
  Start();
  hosts.AnswerOnce(RECORDS_PATH, {.status = 500, .body = "down"});
  // Success means that the event was accepted. The host's 500 comes later, is only logged, and
  // changes neither this answer nor the number of posts.
  EXPECT_EQ(Track("Gameplay"), Success);
  RunFor(5);
  EXPECT_THAT(Records("Gameplay"), SizeIs(1));
  EXPECT_EQ(CountDebugLogged("RequestAsync(String) Response:\ndown"), 1);
}

}  // namespace
}  // namespace sdk
