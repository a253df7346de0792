#pragma once

#include "game/framework/login/login_manager.h"
#include "game/meta/missions/framework/missions_manager.h"
#include "game/meta/missions/main_menu_mission_base.h"

namespace Prototypes {
class NextDayTimer;
}

namespace Prototypes::Missions {

// One group of missions: those on its object and below it.
class MainMenuMissionsHolder : public Component, public IMissionsHolder<MainMenuMissionType> {
 public:
  MainMenuMissionType GetMissionsType() const override { return gameMissionsType; }
  const MissionList& GetMissions() override;

 private:
  MainMenuMissionType gameMissionsType = MainMenuMissionType::Daily;
  MissionList missions;
  bool isInitialized = false;
  BOOST_DESCRIBE_CLASS(MainMenuMissionsHolder, (Component), (), (), (gameMissionsType))
};

// The game's missions. It resets the daily ones on the first start of each calendar day, and at midnight while the game
// runs; both go by the trusted date.
class MainMenuMissionsManager : public MissionsManager {
 public:
  static constexpr std::string_view DAILY_MISSIONS_RESET_SAVE_KEY = "DailyMissionsResetDate";

  // Empty unless the live manager is of this kind.
  static Ref<MainMenuMissionsManager> Instance();

  MissionList GetMainMenuMissionsOfType(MainMenuMissionType _type) const { return GetMissionsOfType(_type); }
  // Starts the daily missions afresh, such as when missions have just become allowed.
  void ForceResetDailyMissions();

 private:
  void OnFirstFrame() override;
  void MidnightPassed();

  Ref<NextDayTimer> dailyMissionsResetTimer;
  NextDayLoginDetector dailyMissionsResetDetector{std::string(DAILY_MISSIONS_RESET_SAVE_KEY)};
  BOOST_DESCRIBE_CLASS(MainMenuMissionsManager, (MissionsManager), (), (), ())
};

}  // namespace Prototypes::Missions
