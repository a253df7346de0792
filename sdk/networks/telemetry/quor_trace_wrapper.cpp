// The telemetry service's start, its hooks, and the way of an event from its raising to the network.

#include "sdk/networks/telemetry/quor_trace_wrapper.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "platform/http/http.h"
#include "platform/json/records.h"
#include "platform/text/enum_names.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/console_port.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/runtime/waits.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/system/system_utils.h"
#include "sdk/core/tools/quor_tools.h"
#include "sdk/networks/telemetry/quor_trace_package_versions.h"

namespace sdk {
namespace {

using engine::Owner;
using engine::Routine;

constexpr auto SERVICE = SDKDebug::ServiceName::QuorTrace;
constexpr double POLL_SECONDS = 0.1;
// So that a host that never answers does not collect an open connection for every event.
constexpr double POST_TIMEOUT_SECONDS = 60;

void DebugLog(std::string_view _color, std::string_view _text) {
  SDKDebug::Log(SERVICE, fmt::format("<color=#{}>QuorTraceWrapper::{}</color>", _color, _text));
}
void LogInfo(std::string_view _text) { DebugLog("808080FF", _text); }
void LogError(std::string_view _text) { DebugLog("FF0000FF", _text); }

double GetUserEventsPercentage() {
  // Drawn once and saved, so an installation keeps its place in the sampling over launches: a draw
  // of 0.25 passes for events with a p of 0.25 or more.
  if (!SavedData::HasKey(QuorTraceWrapper::PERCENTAGE_KEY))
    SavedData::SetDouble(QuorTraceWrapper::PERCENTAGE_KEY, engine::ServiceRandom::Fraction());
  return SavedData::GetDouble(QuorTraceWrapper::PERCENTAGE_KEY);
}

// Makes one body for one event or many. Two events give {"records":
// [{"value":{...}},{"value":{...}}]}, with the schema in front if there is one.
std::string GeneratePostParam(const QuorTraceConfig& _config, std::span<const QuorTraceEvent> _events) {
  std::string body = "{";
  if (!_config.value_schema.empty()) body += fmt::format(R"("value_schema": "{}",)", _config.value_schema);
  body += R"("records": [)";
  // ToJson returns the same static text for each event, so it is copied into the body before the
  // next call. The first event is known by its address and gets no comma.
  for (const QuorTraceEvent& event : _events)
    fmt::format_to(std::back_inserter(body), R"({}{{"value":{}}})", &event == _events.data() ? "" : ",",
                   event.ToJson());
  return body += "]}";
}

void RequestAsync(const std::string& _endpoint, std::string _body) {
  DebugLog("00FF00FF", "RequestAsync(String)\n" + _body);
  const platform::HttpCall call = platform::Http::Send({.url = _endpoint,
                                                        .headers = {{"Content-Type", "application/json"}},
                                                        .body = std::move(_body),
                                                        .timeoutSeconds = POST_TIMEOUT_SECONDS});
  // The answer is only logged. A failed post is not repeated and its events are not kept.
  WhenDone(call, [call] { LogInfo("RequestAsync(String) Response:\n" + call.Response().body); });
}

}  // namespace

void QuorTraceWrapper::OnGameOpened() {
  engine::Log::OnMessage.Add(Owner::Process(), &HandleLog);
  QuorTools::onReceivedANR.Add(Owner::Process(), &TrackANR);
}

void QuorTraceWrapper::OnCreate() {
  // A second component removes itself before it can load the configuration again, and `instance`
  // stays with the first.
  if (instance) return DestroyComponent();
  instance = this;
  StartRoutine(LoadConfig());
}

void QuorTraceWrapper::OnFirstFrame() {
  if (instance != this) return;
  SDKDebug::InitDebugService(SERVICE);
  // Subscribed before the request, so that an answer given at once is not missed.
  QuorTools::onReceivedInstallReferer.Add(this, &QuorTraceWrapper::OnInstallRefererReceived);
  QuorTools::Instance()->RequestInstallReferer();
  if (SavedData::first_run()) TrackFirstOpen();
  TrackAppOpen();
  if (!ConsolePort::AddTab) return;
  if (const auto page = ConsolePort::TryLoadPage(DEBUG_TAB_GAME_OBJECT_NAME)) ConsolePort::AddTab("QuorTrace", page);
}

void QuorTraceWrapper::OnInstallRefererReceived(const InstallRefererData& _data) {
  QuorTools::onReceivedInstallReferer.Remove(this);
  if (!_data.source.value_or("").empty()) installSource = _data;
  // Set even when the answer names no source, because OnConfigLoaded waits for it and the service
  // would otherwise never start.
  installSourceLoaded = true;
}

Routine QuorTraceWrapper::LoadConfig() {
  const std::string url = fmt::format("{}{}{}&platform={}", SdkSettings::Current().hosts.telemetry, CONFIG_URL,
                                      AppConfig::app_id(), PlatformUtils::GetCurrentPlatformName("android"));
  LogInfo("LoadConfig(string) - Config Link\n" + url);
  const platform::HttpCall call = platform::Http::Get(url);
  co_await UntilDone(call);
  // The routine does not try again. `initialized` stays false, so raised events stay in the cache.
  if (!call.Response().Succeeded()) {
    LogError("LoadConfig(string) - Could not download config\n" + call.Response().body);
    co_return;
  }
  try {
    const auto arrival = static_cast<int>(engine::Time::Real() * 1000);
    std::optional<QuorTraceConfig> document;
    platform::ReadJsonValue(platform::Json::Parse(call.Response().body), document);
    StartRoutine(OnConfigLoaded(std::move(document)));
    TrackQuortraceConfigLoaded(url, arrival);
  } catch (const platform::JsonError& _error) {
    LogError(fmt::format("LoadConfig(string) - {}", _error.what()));
  }
}

// Brings the service up in stages and ends with BecomeReady. Each early exit leaves `initialized`
// false, so nothing is sent. The configuration comes by value because the routine lives on over
// its waits, when a caller's object could be gone.
Routine QuorTraceWrapper::OnConfigLoaded(std::optional<QuorTraceConfig> _config) {
  if (!_config || !_config->IsValid()) {
    LogError("OnConfigLoaded(QuorTraceConfig) - Config is null");
    co_return;
  }
  if (config) {
    LogError("OnConfigLoaded(QuorTraceConfig) - Config is not null, package is already initialized!");
    co_return;
  }
  config = std::move(_config);
  config->UpdateEventThrottling();
  userID = UserID();
  userEventsPercentage = GetUserEventsPercentage();

  co_await WaitForABTesting();
  StartServiceTime();
  majorVersion = QuorTracePackageVersions::GetMajorVersion();
  minorVersion = QuorTracePackageVersions::GetMinorVersion();
  const std::string& version = SdkSettings::Current().version;
  // A version that yields no code ends the start here, whereas a code of 0 lets it go on.
  if (const std::optional<int> code = GetVersionCode(version)) {
    appVersion = *code;
  } else {
    engine::Log::Error(fmt::format("QuorTraceWrapper::GetVersionCode(string) - '{}' has no version code", version));
    co_return;
  }
  // Widened before the multiplication: 1,700,000,000 seconds make 1,700,000,000,000 milliseconds,
  // which does not fit in 32 bits.
  installTimestamp = std::to_string(static_cast<int64_t>(SavedData::first_launch_timestamp()) * 1000);

  while (!installSourceLoaded) co_await engine::Wait::RealSeconds(POLL_SECONDS);
  BecomeReady();
}

Routine QuorTraceWrapper::WaitForABTesting() {
  while (ABTesting::state() == ABTesting::STATE_INITIALIZING) co_await engine::Wait::RealSeconds(POLL_SECONDS);
  // A test id of 0 counts as no test. Both ids then stay unset and are left out of the records.
  if (ABTesting::state() != ABTesting::STATE_ENABLED || ABTesting::test_id() == 0) co_return;
  abTestId = ABTesting::test_id();
  abTestVariantId = ABTesting::variant_id();
}

// Readings from before this moment move along with the clock's zero.
void QuorTraceWrapper::StartServiceTime() {
  // If the engine's clock shows 12 here, an event raised at 9 moves to -3 and a page view at 5 to
  // -7. Differences between readings stay the same, and new readings count from 0.
  realtimeOffset = static_cast<float>(engine::Time::Real());
  lastPageViewEventTime -= realtimeOffset;
  for (QuorTraceEvent& event : cachedEvents) event.realtimeSinceStartup -= realtimeOffset;
}

void QuorTraceWrapper::BecomeReady() {
  LogInfo("OnConfigLoaded(QuorTraceConfig) - Package initialized");
  // Set before the listeners run, so events that they raise are sent at once, ahead of the cached
  // ones.
  initialized = true;
  // An event contains what its listeners throw, so the engine's log is where to learn of that.
  const auto watch = engine::Log::OnMessage.Add(Owner::Process(), [](const engine::LogMessage& _message) {
    if (_message.type != engine::LogType::Exception) return;
    LogError(fmt::format("OnConfigLoaded(QuorTraceConfig) - OnLoad Exception\n{}\n{}", _message.text, _message.trace));
  });
  onInitialized.Raise();
  engine::Log::OnMessage.Remove(watch);
  TrySendCachedEvents();
}

void QuorTraceWrapper::OnUpdate() {
  if (instance != this) return;
  timer += TimeUtils::capped_unscaled_step();
  // Runs before the check below, because touches also count while the configuration is loading.
  if (!sessionStartTracked) TestSessionStart();
  if (!initialized) return;
  // Taking the list leaves it empty, so each exception is reported once. The scene is the one
  // active now, which may differ from the scene at the time of the throw.
  for (const std::string& text : std::exchange(heldExceptions, {}))
    TrackException(text, engine::Scenes::GetActiveName());
}

void QuorTraceWrapper::TestSessionStart() {
  if (engine::Input::GetNewTouch()) ++clickCount;
  const EventConfig* rules = initialized ? GetConfigForEvent(EVENT_NAME_SESSION_START) : nullptr;
  // With the defaults, a third touch after 2 seconds is reported at 5 seconds. Before the service
  // is ready there are no rules, so the test fails.
  if (!rules || clickCount < rules->GetInt("minClicks", 3) || timer < rules->GetFloat("minSessionLength", 5)) return;
  // Set first and whatever the outcome, so a refused event is not raised again on every frame.
  sessionStartTracked = true;
  TrackSessionStart();
}

void QuorTraceWrapper::OnApplicationPause(bool _paused) {
  if (_paused) TrackGameplayTime(SavedData::total_play_time(), timer.Seconds());
}

void QuorTraceWrapper::HandleLog(const engine::LogMessage& _message) {
  if (_message.type != engine::LogType::Exception) return;
  const std::string text = _message.text + "\n" + _message.trace;
  if (initialized) {
    TrackException(text, engine::Scenes::GetActiveName());
  } else if (heldExceptions.size() < WAITING_LIMIT) {
    heldExceptions.push_back(text);
  }
}

EventConfig* QuorTraceWrapper::GetConfigForEvent(std::string_view _eventName) {
  // Points to the live rules, whose counters CanSendEvent changes. Null stands for an unknown name
  // as well as for a configuration that has not come.
  return config ? config->FindEvent(_eventName) : nullptr;
}

int64_t QuorTraceWrapper::UserID() {
  if (const auto saved = platform::ParseInt64(SavedData::GetString(PSEUDO_ID_LONG_SAVE_KEY))) return *saved;
  const auto id = static_cast<int64_t>(engine::ServiceRandom::Bits());
  SavedData::SetString(PSEUDO_ID_LONG_SAVE_KEY, std::to_string(id));
  return id;
}

std::string QuorTraceWrapper::UserPercentageString() {
  return platform::FormatDecimals(userEventsPercentage, MAX_DECIMALS);
}

void QuorTraceWrapper::SetUserEventsPercentage(double _percentage) {
  // NaN would pass through the clamp unchanged and then fail every sampling comparison.
  if (std::isnan(_percentage)) return;
  userEventsPercentage = static_cast<float>(std::clamp(_percentage, 0.0, 1.0));
  SavedData::SetDouble(PERCENTAGE_KEY, userEventsPercentage);
}

float QuorTraceWrapper::RealtimeSinceStartup() { return static_cast<float>(engine::Time::Real()) - realtimeOffset; }

// Gives 1002003 for 1.2.3, with the second and third parts padded to three digits, so that a later
// version has a higher code as long as those parts have at most three digits.
std::optional<int> QuorTraceWrapper::GetVersionCode(const std::string& _version) {
  const std::vector<std::string> parts = platform::Split(_version, ".");
  const std::optional<int> first = platform::ParseInt(parts[0]);
  // A first part above a million is taken for a complete code already: 1002003 stays 1002003.
  if (!first || *first > 1'000'000) return first;
  if (parts.size() != 3) return 0;
  return platform::ParseInt(fmt::format("{}{:0>3}{:0>3}", parts[0], parts[1], parts[2]));
}

void QuorTraceWrapper::TryTrackEvent(const std::string& _eventName, EventParameters _parameters, EventType _eventType,
                                     engine::Callback<SendResult> _onResult, bool _trimmed) {
  // Stamped now, so that an event from the cache later carries the time when it was raised.
  QuorTraceEvent event{.eventName = _eventName,
                       .eventType = _eventType,
                       .eventParameters = std::move(_parameters),
                       .sendResultAction = std::move(_onResult),
                       .isTrimmed = _trimmed,
                       .realtimeSinceStartup = RealtimeSinceStartup()};
  LogInfo(fmt::format("TryTrackEvent(QuorTraceEvent) - {}, {}", _eventName,
                      initialized ? "Sending instantly" : "Adding to cache and will be sent later."));
  if (initialized) {
    SendEvent(event);
  } else if (cachedEvents.size() < WAITING_LIMIT) {
    // The cache keeps the earliest events and drops what comes once it is full.
    cachedEvents.push_back(std::move(event));
  }
}

void QuorTraceWrapper::SendEvent(QuorTraceEvent& _event) {
  if (!CanSendEvent(_event)) return;
  PopulateEvent(_event);
  std::string body = GeneratePostParam(*config, {&_event, 1});
  _event.InvokeResultAction(SendResult::Success);
  LogInfo(fmt::format("SendEvent(QuorTraceEvent) - {}, event sent.", _event.eventName));
  RequestAsync(config->trackingEndpoint, std::move(body));
}

// Where a limit leaves room for only some events of a name, the latest get it.
void QuorTraceWrapper::TrySendCachedEvents() {
  std::vector<QuorTraceEvent> events = std::exchange(cachedEvents, {});
  // Walked backwards, so erasing shifts only events that were already judged. With an mts of 1 and
  // two events of that name, the later is admitted and the earlier erased. Those left stay in the
  // order of raising.
  for (auto i = std::ssize(events) - 1; i >= 0; --i) {
    if (CanSendEvent(events[i])) {
      PopulateEvent(events[i]);
    } else {
      events.erase(events.begin() + i);
    }
  }
  LogInfo(fmt::format("TrySendCachedEvents() - sending {} events", events.size()));
  if (!events.empty()) RequestAsync(config->trackingEndpoint, GeneratePostParam(*config, events));
}

// Not a mere question: a yes counts the event against its allowance and a no calls its result
// callback, so it is asked once per event. The first check that fails gives the reason.
bool QuorTraceWrapper::CanSendEvent(const QuorTraceEvent& _event) {
  const auto refuse = [&](SendResult _result, std::string_view _why) {
    LogError(fmt::format("CanSendEvent(QuorTraceEvent) - {}, {}", _event.eventName, _why));
    _event.InvokeResultAction(_result);
    return false;
  };
  using enum SendResult;

  const float now = RealtimeSinceStartup();
  // Compares the present time, not the time of raising. With a maximum of 3600, an event at 3600
  // still passes.
  if (config->maxSessionLength < now) return refuse(FailedSessionTooLong, "Session is too long!");
  if (_event.eventType == EventType::defaultEvent && !config->defaultEventsEnabled)
    return refuse(FailedEventTypeDisabled, "Default events disabled!");
  if (_event.eventType == EventType::customEvent && !config->customEventsEnabled)
    return refuse(FailedEventTypeDisabled, "Custom events disabled!");

  EventConfig* rules = GetConfigForEvent(_event.eventName);
  if (!rules) return refuse(FailedEventConfigDoesNotExist, "Cannot send event!\nEvent config is null");
  if (const SendResult result = rules->CanSend(userEventsPercentage); result != Success)
    return refuse(result, "Cannot send event!\n" + platform::EnumName(result));
  if (rules->mp >= 0 && std::ssize(_event.eventParameters) > rules->mp)
    return refuse(FailedParameterCountExceeded, "Cannot send event! Optional parameters count is higher than allowed!");
  // Last, so that a refused event uses up no allowance. It may ban the name, but this event is
  // still sent.
  rules->UpdateStats(_event, now);
  return true;
}

// Filled in after admission, because an event from the cache was raised before these values were
// known.
void QuorTraceWrapper::PopulateEvent(QuorTraceEvent& _event) {
  _event.SetInstallSourceData(installSource);
  _event.installTimeStamp = installTimestamp;
  _event.appID = AppConfig::app_id();
  _event.appVersionCode = appVersion;
  _event.sessionNumber = std::to_string(SavedData::session_num());
  _event.country = config->country;
  _event.platform = config->platformId;
  _event.majorVersion = majorVersion;
  _event.minorVersion = minorVersion;
  _event.userID = userID;
  _event.abTestId = abTestId;
  _event.abTestVariantId = abTestVariantId;
  // The server's time plus the service's clock, so the device's date does not matter. With
  // 1,700,000,000,000 and a stamp of 2.5 the result is 1,700,000,002,500; with -3 it is
  // 1,699,999,997,000.
  _event.timeStamp = std::to_string(config->timestamp + static_cast<int64_t>(_event.realtimeSinceStartup * 1000));
}

}  // namespace sdk
