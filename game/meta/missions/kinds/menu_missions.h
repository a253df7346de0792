#pragma once

#include "game/framework/data/data_holder.h"
#include "game/framework/login/login_manager.h"
#include "game/meta/missions/main_menu_mission_base.h"

namespace Prototypes::Missions {

// Counts what is bought in the shop for currency or for an ad; what is free does not count.
class BuyItemsAtShop : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return itemsToBuyAmount; }

 private:
  void SetListenerState(bool _enabled) override;

  int itemsToBuyAmount = 0;
  BOOST_DESCRIBE_CLASS(BuyItemsAtShop, (ListeningMission), (), (), (itemsToBuyAmount))
};

// Counts what is bought in the kingdom's shops, unless it was free. It is withdrawn when they are sold out before it is
// completed.
class BuyItemsAtKingdom : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return itemsToBuyAmount; }
  bool IsAllowedToUse() const override;

 private:
  void SetListenerState(bool _enabled) override;

  int itemsToBuyAmount = 0;
  std::shared_ptr<DataHolder> housesDataHolder;
  BOOST_DESCRIBE_CLASS(BuyItemsAtKingdom, (ListeningMission), (), (), (itemsToBuyAmount, housesDataHolder))
};

// Counts the level-ups of items, whether they are worn or not.
class LevelUpEquipmentMission : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return requiredLevelUpsAmount; }

 private:
  void SetListenerState(bool _enabled) override;

  int requiredLevelUpsAmount = 0;
  BOOST_DESCRIBE_CLASS(LevelUpEquipmentMission, (ListeningMission), (), (), (requiredLevelUpsAmount))
};

// Counts the merges made on the merge screen, each one once however many items it took.
class MergeEquipmentMission : public ListeningMission {
 public:
  int GetRequiredAmount() const override { return requiredMissionsToComplete; }

 private:
  void SetListenerState(bool _enabled) override;

  int requiredMissionsToComplete = 0;  // Merges.
  BOOST_DESCRIBE_CLASS(MergeEquipmentMission, (ListeningMission), (), (), (requiredMissionsToComplete))
};

// Counts the calendar days on which it is started. One that asks for a single login completes as soon as it starts.
class LoginMission : public MainMenuMissionBase {
 public:
  void Init() override;
  void ResetMission() override;
  void GoToMission() override { Logger::LogError("Can't go to the login mission"); }
  int GetRequiredAmount() const override { return requiredLoginsAmount; }

 private:
  NextDayLoginDetector GetNextDayDetector() const;

  int requiredLoginsAmount = 0;
  BOOST_DESCRIBE_CLASS(LoginMission, (MainMenuMissionBase), (), (), (requiredLoginsAmount))
};

// Completed when all the other allowed missions of a group are. Its progress is worked out rather than saved, so its
// completion is never announced.
class CompleteAllMissionsOfTypeMission : public MainMenuMissionBase {
 public:
  void Init() override {}
  int GetRequiredAmount() const override { return CountOthers().allowed; }
  int LoadProgress() const override { return CountOthers().completed; }
  bool IsCompleted() const override;

 private:
  struct Tally {
    int completed = 0;
    int allowed = 0;
  };

  Tally CountOthers() const;

  MainMenuMissionType missionsType = MainMenuMissionType::Daily;
  mutable bool isCounting = false;  // Breaks the circle of two such missions that count each other.
  BOOST_DESCRIBE_CLASS(CompleteAllMissionsOfTypeMission, (MainMenuMissionBase), (), (), (missionsType))
};

}  // namespace Prototypes::Missions
