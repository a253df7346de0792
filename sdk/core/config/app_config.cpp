/*
 * Loads the configuration as a small state machine that is polled, not called back. Init builds
 * the addresses and starts the first download, then Update has to run regularly to notice its end,
 * its timeout or the end of a pause. Downloaded, cached and packaged text all enter through
 * InitData, which replaces the document and tells the rest of the SDK. The variables at file level
 * hold the progress of the loading, the class's static members its result. Once the state is
 * STATE_LOADED, Update does nothing more.
 */
#include "sdk/core/config/app_config.h"

#include <fmt/format.h>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/http/http.h"
#include "platform/json/records.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/core/analytics/quor_trace.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/config/generator_constants.h"
#include "sdk/core/privacy/privacy_settings.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/store/file_wrapper.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {
namespace {

using engine::Log;
using platform::Folders;

// Tried in this order.
constexpr std::pair<std::string_view, AppConfig::Account> ACCOUNTS[] = {
    {AppConfig::BUNDLE_ID_QUORVEX, AppConfig::ACCOUNT_QUORVEX},
    {AppConfig::BUNDLE_ID_PEBBLE_SPROUT, AppConfig::ACCOUNT_PEBBLE_SPROUT},
    {AppConfig::BUNDLE_ID_ORCHARDPEAK, AppConfig::ACCOUNT_ORCHARDPEAK},
    {AppConfig::BUNDLE_ID_FERNWICK, AppConfig::ACCOUNT_FERNWICK}};

std::vector<std::string> config_urls;
size_t url_index = 0;
// Holds a value only while a download is running.
std::optional<platform::HttpCall> config_loader;
engine::Duration load_time;
engine::Duration retry_timeout;
double load_config_start_time = 0;
bool initializing_app_config_data = false;

// The host is joined without a separator, so it has to bring its own. Bundle id "a.b" on android
// in English gives the host followed by "a.b.android.json?lang=en". An id of "0" counts as none
// and is left out.
std::string ConfigUrl(const std::string& _host) {
  const std::string url = fmt::format("{}{}.{}.json?lang={}", _host, SystemUtils::GetBundleID(),
                                      AppConfig::platform_name(), SystemUtils::GetSystemLanguageISOCode());
  const std::string id = AppConfig::production_app_id();
  return id == "0" ? url : url + "&production_app_id=" + id;
}

std::optional<AppConfigData> Parse(const std::string& _text) {
  // Turns away empty text, as from a missing file, and answers such as an HTML page before the
  // parser sees them. Leading white space fails too.
  if (!_text.starts_with('{')) return std::nullopt;
  try {
    return platform::FromJson<AppConfigData>(_text);
  } catch (const platform::JsonError& _error) {
    Log::Info(fmt::format("AppConfig: Failed to initialize AppConfig with error: {}", _error.what()));
    return std::nullopt;
  }
}

void WriteConfigToFile(const std::string& _text) {
  // The ampersand has to be replaced first; the other way round, the "&" of a fresh "&lt;" would
  // be escaped again.
  const std::string id =
      platform::ReplaceAll(platform::ReplaceAll(AppConfig::production_app_id(), "&", "&amp;"), "<", "&lt;");
  FileWrapper::WriteFileAsync(Folders::PersistentData() / AppConfig::CONFIG_FILE_NAME_JSON, _text);
  FileWrapper::WriteFileAsync(Folders::PersistentData() / AppConfig::CONFIG_FILE_NAME_XML,
                              fmt::format(R"(<?xml version="1.0" encoding="utf-8"?><data><settings>)"
                                          "<production_app_id>{}</production_app_id></settings></data>",
                                          id));
}

bool InitFromFile(const std::filesystem::path& _file) {
  return AppConfig::InitData(platform::TryReadFile(_file).value_or(""));
}

// The time runs from Init and is not restarted by a retry, so it includes failed hosts and pauses.
// It is cut to whole milliseconds: 1.2348 seconds is reported as 1234.
void ReportLoad(const std::string& _source) {
  Log::Info("Config loaded from: " + _source);
  const double seconds = platform::Clock::RealSeconds() - load_config_start_time;
  QuorTraceListener::TrackConfigLoaded(_source, platform::RoundToInt(std::trunc(seconds * 1000)));
}

}  // namespace

std::string AppConfig::platform_name() { return PlatformUtils::GetCurrentPlatformName("android"); }
std::string AppConfig::app_id() { return GeneratorConstants::APP_ID; }

std::string AppConfig::production_app_id() {
  return hasDocument ? document.info.production_app_id : GeneratorConstants::PRODUCTION_APP_ID;
}

// "a.b.full" gives ".full", point included. An id without a point counts as free.
std::string AppConfig::bundle_id_postfix() {
  const std::string bundleId = SystemUtils::GetBundleID();
  const size_t point = bundleId.rfind('.');
  return point == bundleId.npos ? BUNDLE_ID_POSTFIX_FREE : bundleId.substr(point);
}

AppConfig::Account AppConfig::account() {
  for (const auto& [prefix, owner] : ACCOUNTS) {
    if (SystemUtils::GetBundleID().starts_with(prefix)) return owner;
  }
  return ACCOUNT_QUORVEX;
}

void AppConfig::Init() {
  if (platform::Contains(SystemUtils::GetBundleID(), ".")) Log::Info("Bundle ID postfix: " + bundle_id_postfix());
  const HostSettings& hosts = SdkSettings::Current().hosts;
  config_urls = {ConfigUrl(hosts.configPrimary), ConfigUrl(hosts.configSecondary)};
  url_index = 0;
  LoadConfig();
  load_config_start_time = platform::Clock::RealSeconds();
}

void AppConfig::SetState(State _state) {
  if (std::exchange(currentState, _state) != _state) OnStateChanged.Raise(_state);
}

void AppConfig::LoadConfig() {
  SetState(STATE_LOADING);
  load_time = 0;
  Log::Info("Loading config: " + config_urls[url_index]);
  config_loader = platform::Http::Get(config_urls[url_index]);
}

// Before Init the state is already STATE_LOADING, but there is no loader, so an early call does
// nothing.
void AppConfig::Update() {
  const engine::Duration delta = TimeUtils::capped_unscaled_step();
  if (currentState == STATE_FAILED) {
    retry_timeout -= delta;
    if (!retry_timeout.IsPositive()) LoadConfig();
  } else if (currentState == STATE_LOADING && config_loader) {
    load_time += delta;
    PollDownload();
  }
}

void AppConfig::PollDownload() {
  // A finished download is used even if its time has run out. An unfinished one is given up after
  // the timeout, or at once when the network is gone, and then takes the same path as a finished
  // one.
  if (!config_loader->IsDone()) {
    if (load_time < CONFIG_LOAD_TIMEOUT && platform::Http::IsReachable()) return;
    config_loader->Cancel();
  }
  // The loader is emptied before the response is judged, because FailedToLoad may start the next
  // download in it.
  const platform::HttpResponse response = std::exchange(config_loader, std::nullopt)->Response();
  if (!response.Succeeded() || !InitData(response.body)) return FailedToLoad();
  // Only now is it known to be better than the cached copy.
  WriteConfigToFile(response.body);
  ReportLoad(config_urls[url_index]);
}

void AppConfig::FailedToLoad() {
  Log::Info("Config failed to load");
  if (++url_index < config_urls.size()) return LoadConfig();
  if (InitFromFile(Folders::PersistentData() / CONFIG_FILE_NAME_JSON)) return ReportLoad("cached");
  if (InitFromFile(engine::ContentFiles::Find(CONFIG_FILE_NAME_ANDROID).value_or(""))) {
    // The packaged copy cannot know where the player is.
    document.info.country = "XX";
    isEmbedded = true;
    return ReportLoad("embedded");
  }
  // The index has run past the last address by now, so LoadConfig needs it back at the first host
  // for the new round.
  url_index = 0;
  retry_timeout = CONFIG_LOAD_TIMEOUT;
  SetState(STATE_FAILED);
}

bool AppConfig::InitData(const std::string& _text) {
  // A listener that calls back into InitData while a document is being applied gets false, and the
  // document stays as it is.
  if (initializing_app_config_data) return false;
  std::optional<AppConfigData> parsed = Parse(_text);
  if (!parsed) return false;

  initializing_app_config_data = true;
  // The document has to be in place before the calls below: the A/B draw reads its tests and
  // country, and listeners read its settings. The state changes last, so whoever sees STATE_LOADED
  // finds the draw and the privacy set-up already run.
  document = std::move(*parsed);
  hasDocument = true;
  ABTesting::AssignTest();
  PrivacySettings::Init();
  OnConfigInitialized.Raise();
  Log::Info("Config loaded: " + document.info.bundle_id);
  Log::Info("App config rewarded_ads_enabled: " + platform::FormatBool(document.settings.rewarded_ads_enabled));
  Log::Info("App config interstitial_ads_enabled: " + platform::FormatBool(document.settings.interstitial_ads_enabled));
  SetState(STATE_LOADED);
  initializing_app_config_data = false;
  return true;
}

}  // namespace sdk
