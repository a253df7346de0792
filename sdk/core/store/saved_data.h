#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/duration.h"

namespace sdk {

// The SDK's own store of texts by key, apart from the game's save. It lives in memory, is written to a file about a
// second after a change, and is mirrored into the preferences, from which a lost file is recovered. It also counts the
// install's sessions and play time. Main thread only.
class SavedData {
 public:
  using Pairs = std::map<std::string, std::string>;
  static constexpr int ERROR_LIMIT = 5;

  // Loads the store from the disk and counts a new session, each time that it is called.
  static void Init();
  static void Update();

  // Starts the store if nothing has yet.
  static bool HasKey(const std::string& _key);
  static std::string GetString(const std::string& _key, const std::string& _default = {});
  static int GetInt(const std::string& _key, int _default = 0);
  static double GetDouble(const std::string& _key, double _default = 0);
  static std::string GetJSON(const std::string& _key, const std::string& _default = {});

  // Before Init these do nothing.
  static void SetString(const std::string& _key, const std::string& _value);
  static void SetInt(const std::string& _key, int _value);
  static void SetDouble(const std::string& _key, double _value);
  static void SetJSON(const std::string& _key, const std::string& _json);
  static void DeleteKey(const std::string& _key);

  // Queues a write of the store as it is now.
  static bool Save();
  // Writes `_pairs` in place of the store, and takes over their session values. False when those are incomplete.
  static bool Save(const Pairs& _pairs);
  // Queues a write into a folder below the data folder.
  static void Export(const std::string& _subFolder);
  static void WaitForPendingSaves();
  // Deletes the files, the preferences and what is in memory. Throws platform::FileError.
  static void Clear();

  static void SetAutosaveTimeout(engine::Duration _seconds) { autosave_timeout = _seconds; }
  static void SetAutosaveState(bool _enabled) { autosave_enabled = _enabled; }
  static void SetModified();

  static bool initialized() { return pairs.has_value(); }
  static bool first_run() { return session.first_run; }
  static const std::string& player_id() { return session.player_id; }
  // 1 on the first launch.
  static int session_num() { return session.session_num; }
  // Seconds, over all launches.
  static double total_play_time() { return session.total_play_time.Seconds(); }
  // Unix seconds.
  static double first_launch_timestamp() { return session.first_launch_timestamp; }
  static int first_launch_version_code() { return session.first_launch_version_code; }
  // Of the launch before this one; on the first, of this one.
  static int last_launch_version_code() { return session.last_launch_version_code; }

 private:
  struct Session {
    bool first_run = false;
    std::string player_id;
    int session_num = 1;
    engine::Duration total_play_time;
    double first_launch_timestamp = 0;
    int first_launch_version_code = 0;
    int last_launch_version_code = 0;
  };

  static std::optional<std::string> Find(const std::string& _key);
  static void BeginInstall(int _versionCode);
  static void ContinueInstall();
  static void StoreSession();
  static void Commit(const Pairs& _pairs);

  static inline std::optional<Pairs> pairs;
  static Session session;
  static inline engine::Duration autosave_timeout = 1;
  static inline bool autosave_enabled = true;
  // Absent while everything is saved.
  static inline std::optional<engine::Duration> time_since_first_modification;
};

}  // namespace sdk
