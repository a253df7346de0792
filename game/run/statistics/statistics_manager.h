#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/framework/foundation.h"
#include "game/framework/prices/price_data.h"
#include "game/run/resume/stage_progress_data.h"

namespace Prototypes {
struct RewardData;
}

namespace Prototypes::Equipment {
class EquipmentData;
}

namespace Prototypes::Duvodoved::Gameplay {

class Enemy;

// What the player has picked up in this run, for the HUD and the results. The wallet and the inventory have it already.
class CollectedRewardsStatistics {
 public:
  void CurrencyCollected(CurrencyType _type, int _amount);
  void EquipmentCollected(std::shared_ptr<Equipment::EquipmentData> _equipment) {
    collectedEquipment.push_back(std::move(_equipment));
  }

  int GetCollectedCurrencyAmount(CurrencyType _type) const;
  // The currencies in the order in which they were first found, then the items.
  std::vector<std::shared_ptr<RewardData>> GetCollectedRewards() const;
  // The currencies only.
  void ClearRewards() { collectedCurrencies.clear(); }

  // With the run's new total.
  static inline Event<CurrencyType, int> OnCurrencyChanged;

 private:
  std::vector<std::pair<CurrencyType, int>> collectedCurrencies;
  std::vector<std::shared_ptr<Equipment::EquipmentData>> collectedEquipment;
};

// The count of boss fights since a final boss was last beaten: one count for all bosses, kept in the save.
struct FightingStatisticsSaver {
  static constexpr std::string_view BOSS_FIGHT_ATTEMPT_SAVE_KEY = "boss_fight_attempt";

  static int GetBossFightAttempt();
  // Returns the new count.
  static int IncreaseBossFightAttempt();
  static void ResetBossFightAttempt();
};

struct CurrentStageStatistics {
  bool isFinalBossDead = false;
};

// Whether this run's final boss has fallen, and the analytics of boss fights.
class FightingStatistics {
 public:
  void FinalBossDead(const Enemy& _finalBoss);
  void ForceSetFinalBossDefeated() { currentStageStatistics.isFinalBossDead = true; }
  bool IsFinalBossDead() const { return currentStageStatistics.isFinalBossDead; }

  static void TrackBossDead(const Enemy& _boss);
  static void PlayerDiedDuringBossFight(const Enemy& _boss);

 private:
  CurrentStageStatistics currentStageStatistics;
};

// Holds the run's tallies.
class StatisticsManager : public Component {
 public:
  // A resumed run gets its coin count back; `_record` is null for a fresh one.
  void Prepare(const StageProgressData* _record);
  void SetProgressSave(StageProgressData& _record) const;
  void ClearStatistics() { collectedRewardsStatistics.ClearRewards(); }

  FightingStatistics& GetFightingStatistics() { return fightingStatistics; }
  CollectedRewardsStatistics& GetCollectedRewardsStatistics() { return collectedRewardsStatistics; }

 private:
  FightingStatistics fightingStatistics;
  CollectedRewardsStatistics collectedRewardsStatistics;
  BOOST_DESCRIBE_CLASS(StatisticsManager, (Component), (), (), ())
};

}  // namespace Prototypes::Duvodoved::Gameplay
