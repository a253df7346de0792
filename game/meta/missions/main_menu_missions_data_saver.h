#pragma once

#include "game/framework/data/json_converter.h"

namespace Prototypes::Missions {

// The progress and claims of all missions, kept as one record of the save. A mission without an entry stands at 0 and
// is not claimed. Every change rewrites the record.
class MainMenuMissionsDataSaver {
 public:
  static constexpr std::string_view SAVE_KEY = "MainMenuMissionsSave";

  struct SaveData {
    int Progress = 0;
    bool IsRewardCollected = false;
    BOOST_DESCRIBE_CLASS(SaveData, (), (Progress, IsRewardCollected), (), ())
  };
  struct SaveDataHolder {
    SerializableDictionary<std::string, SaveData> MissionsData;
    BOOST_DESCRIBE_CLASS(SaveDataHolder, (), (MissionsData), (), ())
  };

  static int GetMissionProgress(const std::string& _missionIdentifier, int _defaultValue = 0);
  static void SetMissionProgress(const std::string& _missionIdentifier, int _progress);
  static bool GetMissionRewardCollected(const std::string& _missionIdentifier);
  static void SetMissionRewardCollected(const std::string& _missionIdentifier, bool _isCollected);
  static void ResetMission(const std::string& _missionIdentifier);

 private:
  using Table = std::map<std::string, SaveData>;

  static Table& Load();
  static void Write();

  static Table missionsSaveDataDictionary;
  // What the table was read from or written as, so that a save replaced under the running game is noticed.
  static inline std::string recordText;
};

}  // namespace Prototypes::Missions
