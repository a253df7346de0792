#pragma once

#include <string>
#include <string_view>

namespace platform {

// A small persistent store of texts by key, kept in "no_backup/" under the data folder, where snapshots of the saved
// data leave it alone. It is read on first use; a damaged file counts as an empty one. Main thread only.
class Preferences {
 public:
  static bool HasKey(const std::string& _key);
  static std::string GetString(const std::string& _key, std::string_view _default = {});
  static int GetInt(const std::string& _key, int _default = 0);
  static void SetString(const std::string& _key, std::string_view _value);
  static void SetInt(const std::string& _key, int _value);
  static void DeleteKey(const std::string& _key);
  static void DeleteAll();

  // Writes the changes, if there are any, on a worker.
  static void Flush();
  // Waits for that write and forgets what is in memory, as the end of the process would.
  static void Unload();
};

}  // namespace platform
