/*
 * Keeps a map of texts in memory and copies each change into the preferences, so that either side
 * can restore the other at the next launch. Init must come before any setter: it loads the file,
 * decides between a new and a continued install, and saves at once. From then on a change starts a
 * timer, Update saves when the timer runs out, and Save puts the session's values into the map
 * before a worker writes it. Writes share one lane, so they reach the disk in the order in which
 * they were queued.
 */
#include "sdk/core/store/saved_data.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/http/http.h"
#include "platform/preferences/preferences.h"
#include "platform/tasks/workers.h"
#include "platform/text/numbers.h"
#include "platform/text/percent_encoding.h"
#include "platform/text/strings.h"
#include "sdk/core/analytics/analytics_plugin.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/runtime/time_utils.h"
#include "sdk/core/store/saved_data_file.h"
#include "sdk/core/system/math_utils.h"
#include "sdk/core/system/system_utils.h"

namespace sdk {
namespace {

using platform::Folders;
using platform::Preferences;

// These names are stored in the file and in the preferences, so renaming one would cut existing
// installs off from their values.
constexpr char PLAYER_ID_KEY[] = "player_id";
constexpr char SESSION_NUM_KEY[] = "session_num";
constexpr char TOTAL_PLAY_TIME_KEY[] = "total_play_time";
constexpr char FIRST_LAUNCH_TIMESTAMP_KEY[] = "first_launch_timestamp";
constexpr char FIRST_LAUNCH_VERSION_KEY[] = "first_launch_version_code";
constexpr char LAST_LAUNCH_VERSION_KEY[] = "last_launch_version_code";
// These two are kept in the preferences only.
constexpr char DATA_PATH_KEY[] = "android_persistentDataPath";
// Set once all pairs have been copied into the preferences. An empty store with this mark is a
// lost file; without it, a new install.
constexpr char MIRROR_COMPLETE_KEY[] = "PlayerPref_has_backup";

// Saves and exports both use this lane, so waiting for it covers both.
constexpr char SAVE_LANE[] = "SavedData";

// Atomic because the workers and the main thread both raise it. Init sets it back to zero.
std::atomic<int> error_counter = 0;

// Its errors are logged, and the first few sent to the publisher, from whichever thread meets them.
SavedDataFile FileIn(const std::filesystem::path& _folder) {
  // Built here and captured by value, so that a worker reporting an error does not read the
  // settings.
  const std::string url = fmt::format(
      "{}/v3/insert/temp_event?title=test&bundle_id={}&param1=saved_data_error_v2&param2=error_message&event_data=",
      SdkSettings::Current().hosts.events, SystemUtils::GetBundleID());
  return SavedDataFile(_folder, [url](const std::string& _message) {
    engine::Log::Info(_message);
    // With a limit of 5, the fifth error is still sent and the sixth is only logged.
    if (++error_counter <= SavedData::ERROR_LIMIT)
      platform::Http::Get(url + platform::PercentEncodeQueryValue(_message));
  });
}

// The text is made before the task is queued, so later changes to the map cannot reach a write
// that is still waiting.
void QueueWrite(const SavedData::Pairs& _pairs, const std::filesystem::path& _folder) {
  platform::Workers::RunInOrder(SAVE_LANE,
                                [file = FileIn(_folder), text = SavedDataFile::ToText(_pairs)] { file.Write(text); });
}

void TrackRecovery(const std::string& _cause) {
  if (AnalyticsPlugin* analytics = Plugin<AnalyticsPlugin>::Get())
    analytics->LogEvent("saved_data_recovered", {{"error_cause", _cause}});
}

// Where the last launch kept its data.
std::filesystem::path ExchangeDataFolder() {
  const std::string current = Folders::PersistentData();
  // With no folder recorded the current one stands in, so a first launch does not report a change.
  const std::string recorded = Preferences::GetString(DATA_PATH_KEY, current);
  if (recorded != current) {
    TrackRecovery("data_path_changed");
    // Recording the new folder keeps the same move from being reported again at the next launch.
    Preferences::SetString(DATA_PATH_KEY, current);
  }
  return recorded;
}

// The clock's text comes first, and random digits and capitals fill it up to 16 characters. Range
// must leave out its upper bound, since the last of the 36 symbols has index 35.
std::string NewPlayerId() {
  constexpr std::string_view SYMBOLS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string id = platform::Clock::UtcNow().Format("fff");
  while (id.size() < 16) id += SYMBOLS[engine::ServiceRandom::Range(0, static_cast<int>(SYMBOLS.size()))];
  return id;
}

}  // namespace

SavedData::Session SavedData::session;

void SavedData::Init() {
  // A write still in the lane has to finish before the file is read, or a second Init could load
  // older data.
  WaitForPendingSaves();
  error_counter = 0;
  session = {};
  const bool hadFile = platform::FileExists(ExchangeDataFolder() / SavedDataFile::SAVED_DATA_FILE);
  pairs = hadFile ? FileIn(Folders::PersistentData()).Load() : Pairs();

  const int versionCode = SystemUtils::ConvertVersionStringToCode(SdkSettings::Current().version);
  const bool hasMirror = Preferences::GetString(MIRROR_COMPLETE_KEY, "0") != "0";
  // Both sources must be empty for a new install. An empty map with a finished mirror is continued
  // instead, and its values are read from the preferences through Find.
  if (pairs->empty() && !hasMirror) {
    BeginInstall(versionCode);
  } else {
    ContinueInstall();
    if (pairs->empty()) TrackRecovery(hadFile ? "file_parse_failed" : "file_does_not_exist");
    // A store that has a file but no mirror yet is copied over whole. The mark is set only after
    // this loop, so an interrupted copy is repeated.
    if (!hasMirror) {
      for (const auto& [key, value] : *pairs) Preferences::SetString(key, value);
    }
  }
  // Must follow ContinueInstall, which has just read the previous launch's version from this key
  // into the session.
  SetInt(LAST_LAUNCH_VERSION_KEY, versionCode);
  Preferences::SetString(MIRROR_COMPLETE_KEY, "1");
  Save();
}

void SavedData::BeginInstall(int _versionCode) {
  engine::Log::Info("SavedData doesn't exist, creating new.");
  // The session number and play time keep their defaults, 1 and zero.
  session = {.first_run = true,
             .player_id = NewPlayerId(),
             .first_launch_timestamp = (platform::Clock::UtcNow() - platform::DateTime::UnixEpoch()).TotalSeconds(),
             .first_launch_version_code = _versionCode,
             .last_launch_version_code = _versionCode};
  Preferences::SetString(DATA_PATH_KEY, Folders::PersistentData().string());
}

void SavedData::ContinueInstall() {
  // A missing number reads as 0, so the count restarts at 1; a stored 4 becomes 5. Adding 1.0
  // makes the sum a double, which cannot overflow as an int would.
  session = {.player_id = GetString(PLAYER_ID_KEY),
             .session_num = platform::RoundToInt(GetInt(SESSION_NUM_KEY) + 1.0),
             .total_play_time = GetInt(TOTAL_PLAY_TIME_KEY),
             .first_launch_timestamp = GetDouble(FIRST_LAUNCH_TIMESTAMP_KEY),
             .first_launch_version_code = GetInt(FIRST_LAUNCH_VERSION_KEY),
             .last_launch_version_code = GetInt(LAST_LAUNCH_VERSION_KEY)};
}

void SavedData::Update() {
  const engine::Duration delta = TimeUtils::capped_unscaled_step();
  // Play time alone does not start the timer; it is stored with the next save.
  session.total_play_time += delta;
  if (!time_since_first_modification) return;
  *time_since_first_modification += delta;
  // The time runs from the first unsaved change, not the last, so steady changes cannot put a save
  // off. It also runs while autosave is off, so turning that on again may save at the next Update.
  if (autosave_enabled && *time_since_first_modification >= autosave_timeout) Save();
}

// Memory wins over the preferences. Before Init there is no map, and only the preferences answer.
std::optional<std::string> SavedData::Find(const std::string& _key) {
  if (pairs && pairs->contains(_key)) return pairs->at(_key);
  if (Preferences::HasKey(_key)) return Preferences::GetString(_key);
  return std::nullopt;
}

bool SavedData::HasKey(const std::string& _key) {
  if (!initialized()) Init();
  return Find(_key).has_value();
}

// Unlike HasKey, this does not start the store.
std::string SavedData::GetString(const std::string& _key, const std::string& _default) {
  return Find(_key).value_or(_default);
}
int SavedData::GetInt(const std::string& _key, int _default) {
  return platform::ParseInt(GetString(_key)).value_or(_default);
}

double SavedData::GetDouble(const std::string& _key, double _default) {
  // Asks Find directly, so that a missing key gives the default without a logged parse failure.
  const std::optional<std::string> text = Find(_key);
  return text ? MathUtils::ParseDouble(*text, _default) : _default;
}

// Undoes SetJSON, which stores {"a":1} as {\"a\":1}. GetString would return the backslashes.
std::string SavedData::GetJSON(const std::string& _key, const std::string& _default) {
  return platform::ReplaceAll(GetString(_key, _default), "\\\"", "\"");
}

void SavedData::SetString(const std::string& _key, const std::string& _value) {
  if (!pairs) return;
  (*pairs)[_key] = _value;
  Preferences::SetString(_key, _value);
  SetModified();
}

void SavedData::SetInt(const std::string& _key, int _value) { SetString(_key, std::to_string(_value)); }
void SavedData::SetDouble(const std::string& _key, double _value) { SetString(_key, platform::FormatNumber(_value)); }
void SavedData::SetJSON(const std::string& _key, const std::string& _json) {
  SetString(_key, platform::ReplaceAll(_json, "\"", "\\\""));
}

void SavedData::DeleteKey(const std::string& _key) {
  // The key has to go from both places, or Find would still return it from the preferences.
  if (!pairs) return;
  pairs->erase(_key);
  Preferences::DeleteKey(_key);
  SetModified();
}

void SavedData::SetModified() {
  // A running timer is left alone, so it keeps measuring from the first change.
  if (!time_since_first_modification) time_since_first_modification = engine::Duration();
}

bool SavedData::Save() {
  if (!pairs) return false;
  // Must come before Commit, since it writes the session into the map that is about to be queued.
  StoreSession();
  Commit(*pairs);
  return true;
}

bool SavedData::Save(const Pairs& _pairs) {
  // All five session values are checked before any is assigned, so a refused call leaves the
  // session unchanged.
  const auto text = [&](const char* _key) { return _pairs.contains(_key) ? _pairs.at(_key) : ""; };
  const std::optional<int> number = platform::ParseInt(text(SESSION_NUM_KEY));
  const std::optional<int> playTime = platform::ParseInt(text(TOTAL_PLAY_TIME_KEY));
  const std::optional<double> firstLaunch = platform::ParseDouble(text(FIRST_LAUNCH_TIMESTAMP_KEY));
  const std::optional<int> firstVersion = platform::ParseInt(text(FIRST_LAUNCH_VERSION_KEY));
  if (!_pairs.contains(PLAYER_ID_KEY) || !number || !playTime || !firstLaunch || !firstVersion) {
    engine::Log::Error("Failed parsing save parameters");
    engine::Log::Error("Failed saving data.");
    return false;
  }
  session.player_id = text(PLAYER_ID_KEY);
  session.session_num = *number;
  session.total_play_time = *playTime;
  session.first_launch_timestamp = *firstLaunch;
  session.first_launch_version_code = *firstVersion;
  StoreSession();
  Commit(_pairs);
  return true;
}

// Play time is rounded to whole seconds, 12.6 becoming 13. The last launch's version is left out
// because its key already holds the running version, while the session holds the one before.
void SavedData::StoreSession() {
  SetString(PLAYER_ID_KEY, session.player_id);
  SetInt(SESSION_NUM_KEY, session.session_num);
  SetInt(TOTAL_PLAY_TIME_KEY, platform::RoundToInt(session.total_play_time.Seconds()));
  SetDouble(FIRST_LAUNCH_TIMESTAMP_KEY, session.first_launch_timestamp);
  SetInt(FIRST_LAUNCH_VERSION_KEY, session.first_launch_version_code);
}

void SavedData::Commit(const Pairs& _pairs) {
  QueueWrite(_pairs, Folders::PersistentData());
  Preferences::Flush();
  // Comes last because the setters in StoreSession have started the timer again.
  time_since_first_modification.reset();
}

// Leaves the session values and the timer as they are, so it does not count as a save. Before Init
// it writes an empty store.
void SavedData::Export(const std::string& _subFolder) {
  QueueWrite(pairs.value_or(Pairs()), Folders::PersistentData() / _subFolder);
}
void SavedData::WaitForPendingSaves() { platform::Workers::WaitForLane(SAVE_LANE); }

void SavedData::Clear() {
  // Otherwise a queued write could bring the files back after they were deleted.
  WaitForPendingSaves();
  for (const char* name : SavedDataFile::ALL_FILES) {
    if (platform::DeleteFile(Folders::PersistentData() / name))
      engine::Log::Info(fmt::format("Data cleared from {}", name));
  }
  // Removes everything in the preferences, the mirror mark included, not just this store's keys.
  Preferences::DeleteAll();
  Preferences::Flush();
  // The map is emptied but stays present, so the store still counts as initialized. The session is
  // kept too, and a later Save writes its values again.
  if (pairs) pairs->clear();
}

}  // namespace sdk
