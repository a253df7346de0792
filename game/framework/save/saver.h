#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/core/class_updater.h"

namespace Prototypes {

// A store of texts by key. SaveManager turns every other kind of value into a text.
struct ISaver {
  virtual ~ISaver() = default;

  // Loads the store, dropping whatever it held.
  virtual void Init() = 0;
  virtual void PrepareForDestruction() = 0;

  virtual bool HasKey(std::string_view _key) const = 0;
  virtual std::string GetString(std::string_view _key, std::string_view _defaultValue) const = 0;
  virtual void SetString(std::string_view _key, std::string_view _value) = 0;

  // These three write at once.
  virtual void ClearKey(std::string_view _key) = 0;
  virtual void ClearAllKeys() = 0;
  virtual void WritePendingChanges() = 0;
};

// A store that lives in memory and in one file of the data folder, which is read once and always written whole. After a
// failed write the changes stay pending.
class SaverBase : public ISaver {
 public:
  void Init() override;

  bool HasKey(std::string_view _key) const override { return saveFileContentDictionary.contains(_key); }
  std::string GetString(std::string_view _key, std::string_view _defaultValue) const override;
  void SetString(std::string_view _key, std::string_view _value) override;
  void ClearKey(std::string_view _key) override;
  void ClearAllKeys() override;
  void WritePendingChanges() override;

  std::filesystem::path GetPathToSaveFile() const;
  bool IsSaveFileExist() const;

 protected:
  virtual std::string_view GetSaveFileName() const = 0;
  // Fills the empty map from the file, which exists.
  virtual void PrepareSaveFileContentDictionary() = 0;
  // Whether it worked.
  virtual bool SaveContentDictionaryToFile() = 0;
  // After each set that changed something.
  virtual void TrySaveContentDictionaryToFile() { WritePendingChanges(); }

  std::map<std::string, std::string, std::less<>> saveFileContentDictionary;
  bool isSaveFilesDictionaryChanged = false;

 private:
  void WriteNow();
};

// Folds all the sets of an interval of game time into one write, made in the late update.
class AutoSaveSaver : public SaverBase, public IUpdatable {
 public:
  static constexpr double DEFAULT_AUTO_SAVE_INTERVAL = 1;

  explicit AutoSaveSaver(double _autoSaveInterval = DEFAULT_AUTO_SAVE_INTERVAL)
      : AUTO_SAVE_INTERVAL(_autoSaveInterval) {}

  void Init() override;
  void PrepareForDestruction() override;

  void Update() override;
  std::string GetDebugIdentifier() const override { return "Autosave saver"; }

 private:
  void TrySaveContentDictionaryToFile() override {}

  bool CanAutoSave() const { return isSaveFilesDictionaryChanged && nextAutoSaveTime <= Time::Now(); }
  void UpdateAutoSaveTimer() { nextAutoSaveTime = Time::Now() + AUTO_SAVE_INTERVAL; }

  const double AUTO_SAVE_INTERVAL;
  Duration nextAutoSaveTime;
};

}  // namespace Prototypes
