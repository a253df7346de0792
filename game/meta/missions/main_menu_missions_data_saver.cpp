/*
 * Serves mission progress and claims from a table in memory that mirrors one JSON text of the
 * save. Each access goes through Load, which parses the text again only if it differs from
 * recordText. A change is made in the table, and Write then stores the whole of it and remembers
 * the new text.
 */
#include "game/meta/missions/main_menu_missions_data_saver.h"

#include "game/framework/save/save_manager.h"

namespace Prototypes::Missions {

MainMenuMissionsDataSaver::Table MainMenuMissionsDataSaver::missionsSaveDataDictionary;

int MainMenuMissionsDataSaver::GetMissionProgress(const std::string& _missionIdentifier, int _defaultValue) {
  const Table& table = Load();
  // Looked up with contains because operator[] would insert an entry for a mission that was merely
  // asked about.
  return table.contains(_missionIdentifier) ? table.at(_missionIdentifier).Progress : _defaultValue;
}

void MainMenuMissionsDataSaver::SetMissionProgress(const std::string& _missionIdentifier, int _progress) {
  Load()[_missionIdentifier].Progress = _progress;
  Write();
}

bool MainMenuMissionsDataSaver::GetMissionRewardCollected(const std::string& _missionIdentifier) {
  const Table& table = Load();
  return table.contains(_missionIdentifier) && table.at(_missionIdentifier).IsRewardCollected;
}

void MainMenuMissionsDataSaver::SetMissionRewardCollected(const std::string& _missionIdentifier, bool _isCollected) {
  Load()[_missionIdentifier].IsRewardCollected = _isCollected;
  Write();
}

void MainMenuMissionsDataSaver::ResetMission(const std::string& _missionIdentifier) {
  // Without an entry there is nothing to reset, and the save is not rewritten.
  if (Load().erase(_missionIdentifier) > 0) Write();
}

MainMenuMissionsDataSaver::Table& MainMenuMissionsDataSaver::Load() {
  if (std::string text = SaveManager::GetString(SAVE_KEY); text != recordText) {
    // Remembered with the first parse, so a faulty record is reported once and not at each access.
    recordText = std::move(text);
    const auto pairs = SaveManager::GetClassFromJson<SaveDataHolder>(SAVE_KEY).MissionsData;
    missionsSaveDataDictionary = pairs.ToDictionary();
    // A dropped entry leaves the table smaller than the longer list: three values under three
    // keys, two of them equal, give only 2 entries.
    if (missionsSaveDataDictionary.size() != std::max(pairs.keys.size(), pairs.values.size())) {
      Logger::LogError("The missions' record has repeated or unpaired entries, which are ignored");
    }
  }
  return missionsSaveDataDictionary;
}

void MainMenuMissionsDataSaver::Write() {
  SaveManager::SetClassAsJson(SAVE_KEY, SaveDataHolder{SerializableDictionary(missionsSaveDataDictionary)});
  // Read back from the save, so that the next Load finds the texts equal and keeps the table
  // without parsing.
  recordText = SaveManager::GetString(SAVE_KEY);
}

}  // namespace Prototypes::Missions
