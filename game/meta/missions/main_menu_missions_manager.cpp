/*
 * Resets the daily missions when a new day is found, at the start or at midnight while the game
 * runs, and gathers a holder's missions on first request.
 */
#include "game/meta/missions/main_menu_missions_manager.h"

#include "game/framework/login/next_day_timer.h"

namespace Prototypes::Missions {

const MissionList& MainMenuMissionsHolder::GetMissions() {
  // The flag marks the search as done, so a holder without missions does not search again.
  if (!std::exchange(isInitialized, true)) missions = GetComponentsInChildren<IMission>();
  return missions;
}

Ref<MainMenuMissionsManager> MainMenuMissionsManager::Instance() {
  const Ref<MissionsManager> live = MissionsManager::Instance();
  return live ? dynamic_cast<MainMenuMissionsManager*>(&*live) : nullptr;
}

void MainMenuMissionsManager::OnFirstFrame() {
  // Runs before the base starts all missions. Daily ones then get Init twice, which
  // ListeningMission absorbs through its flag.
  if (dailyMissionsResetDetector.TryDetectNextDay()) ForceResetDailyMissions();
  dailyMissionsResetTimer = GetObject().AddComponent<NextDayTimer>();
  dailyMissionsResetTimer->NextDayDetected.Add(this, &MainMenuMissionsManager::MidnightPassed);
  MissionsManager::OnFirstFrame();
}

void MainMenuMissionsManager::MidnightPassed() {
  ForceResetDailyMissions();
  // Or the next start on this day would reset them again.
  dailyMissionsResetDetector.SaveCurrentTimeAsLastLogin();
}

void MainMenuMissionsManager::ForceResetDailyMissions() {
  Logger::Log("Reset daily missions");
  for (const Ref<IMission>& mission : GetMainMenuMissionsOfType(MainMenuMissionType::Daily)) {
    mission->ResetMission();
    // ResetMission has detached the listeners, so without this the daily missions would stop
    // counting until the next start.
    mission->Init();
  }
}

}  // namespace Prototypes::Missions
