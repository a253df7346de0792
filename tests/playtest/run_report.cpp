/*
 * Has the bot play one run and sums it up in a RunReport. PlayRun first waits for a stage to be
 * there, then builds an Observer, which notes the starting values and listens for kills and
 * level-ups. The condition handed to Autoplay does double duty: it tells whether the run is over,
 * and takes a glance at the game while it goes on. Finish closes the last goal and hands out the
 * report.
 */
#include "tests/playtest/run_report.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/combat/spawning/enemy_spawn_controller.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/core/pauser.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/stages/gameplay_spawners_controller.h"
#include "game/run/stages/stage_settings.h"
#include "game/run/statistics/statistics_manager.h"
#include "platform/text/enum_names.h"
#include "tests/playtest/driver.h"
#include "tests/playtest/pilot.h"

namespace playtest {
namespace {

using namespace engine;
using namespace Prototypes;
using namespace Prototypes::Duvodoved::Gameplay;

constexpr double MAX_RUN_SECONDS = 20 * 60;
constexpr double SECONDS_BETWEEN_SHOTS = 30;
constexpr double SECONDS_BETWEEN_BOSS_SHOTS = 9;

int CountEnemiesInView() {
  const auto& enemies = GameplayManager::GetSpawnController()->GetEnemySpawnController()->GetActiveEnemies();
  return static_cast<int>(std::ranges::count_if(enemies, [](const Ref<Enemy>& _enemy) {
    return !CameraBounds::Instance()->IsPositionOffScreen(_enemy->GetTransform().GetPosition(), 0);
  }));
}

// Fills in a report from one glance at the run for each of the bot's decisions.
class Observer : public Tracked {
 public:
  // Reads the stage, the first ability and the first player stat without checking that they exist,
  // so it may only be built once a run has its settings.
  Observer() {
    Enemy::OnDeadGlobal.Add(this, [this](Enemy&) { ++report.kills; });
    ExperienceController::OnLevelUpDetected.Add(this, [this](int _level) {
      report.level = _level;
      // Only the first level-up sets this, with the time of the latest glance.
      if (!report.firstLevelUp) report.firstLevelUp = report.seconds;
    });
    report.stage = platform::EnumName(GameplayManager::Instance()->GetCurrentStageSettings()->stageType);
    report.weapon =
        GameplayManager::GetAbilitiesController()->GetCurrentAbilities().front().AbilityData->GetUniqueIdentifier();
    report.health = static_cast<int>(PlayerManager::Instance()->GetPlayerStats().front().Value);
    report.damage = static_cast<int>(PlayerManager::Instance()->GetDamageStats().Value);
  }

  double GetSeconds() const { return report.seconds; }
  bool IsBossFight() const { return static_cast<bool>(goal.As<DefeatBossGoal>()); }

  void Glance() {
    // Time is counted in decisions, not read from a clock, so this must run exactly once for each
    // decision: 300 glances make 30 seconds.
    report.seconds += Pilot::SECONDS_PER_DECISION;
    if (const Ref<StageGoal> current = GameplayManager::GetStageGoalsController()->GetCurrentGoal(); current != goal) {
      // The old goal is written out before its start is overwritten. On the first goal there is
      // nothing to close yet.
      if (goalStart) CloseGoal();
      goal = current;
      goalStart = report.seconds;
    }
    const float now = GameplayManager::Instance()->GetPlayer()->GetCurrentHealthPercentage();
    // Only drops are added, and healing does not take them back: going from 80 to 60, up to 90 and
    // down to 70 counts as 40 lost.
    healthLost += std::max(std::exchange(health, now) - now, 0.0f);
    report.coins = GameplayManager::GetStatisticsManager()->GetCollectedRewardsStatistics().GetCollectedCurrencyAmount(
        CurrencyType::Coins);
    if (IsBossFight()) return;

    const int crowd = CountEnemiesInView();
    report.largestCrowd = std::max(report.largestCrowd, crowd);
    // A running mean that needs no list of samples: crowds of 4 and then 8 give 0 + 4/1 = 4, then
    // 4 + (8 - 4)/2 = 6.
    report.meanCrowd += (crowd - report.meanCrowd) / ++crowdSamples;
  }

  RunReport Finish(bool _isWon) {
    CloseGoal();
    report.isWon = _isWon;
    for (const ActiveAbility& each : GameplayManager::GetAbilitiesController()->GetCurrentAbilities()) {
      report.abilities += fmt::format("{}:{},", each.AbilityData->GetUniqueIdentifier(), each.ActivationsCount);
    }
    return report;
  }

 private:
  // A goal begun at 30 seconds and closed at 125 with 40 percent lost at level 6 adds
  // "95s/40%/L6,". The loss starts again from zero for the next goal.
  void CloseGoal() {
    report.goals += fmt::format("{:.0f}s/{:.0f}%/L{},", report.seconds - goalStart.value_or(0),
                                std::exchange(healthLost, 0), report.level);
  }

  RunReport report;
  Ref<StageGoal> goal;
  std::optional<double> goalStart;
  float health = 100;
  float healthLost = 0;
  int crowdSamples = 0;
};

}  // namespace

// A run without a level-up gives its whole length as `first`.
std::string RunReport::Describe() const {
  return fmt::format(
      "RUN stage={} weapon={} damage={} health={} won={:d} seconds={:.0f} first={:.1f} level={} kills={} coins={} "
      "crowd={:.0f} peak={} goals={} abilities={}",
      stage, weapon, damage, health, isWon, seconds, firstLevelUp.value_or(seconds), level, kills, coins, meanCrowd,
      largestCrowd, goals, abilities);
}

RunReport PlayRun(Driver& _driver, Footwork _footwork, bool _takesShots) {
  const auto hasStarted = [] {
    return GameplayManager::Instance() && GameplayManager::Instance()->GetCurrentStageSettings();
  };
  if (!Autoplay(_driver, 60, hasStarted, _footwork)) _driver.Fail("no run has started");

  Observer observer;
  double lastShot = 0;
  const auto isOver = [&] {
    // A pause returns before the glance, so it adds no time; it ends the run only when the results
    // are showing.
    if (Pauser::Instance().IsGamePaused()) return _driver.IsShown("Victory!") || _driver.IsShown("Game over");
    observer.Glance();
    const double interval = observer.IsBossFight() ? SECONDS_BETWEEN_BOSS_SHOTS : SECONDS_BETWEEN_SHOTS;
    // The interval is chosen anew each time, so a boss fight that begins 12 seconds after the last
    // picture gets its first one at once.
    if (_takesShots && observer.GetSeconds() >= lastShot + interval) {
      lastShot = observer.GetSeconds();
      _driver.Shot(fmt::format("{:04.0f}{}.png", lastShot, observer.IsBossFight() ? "_boss" : ""));
    }
    return false;
  };
  Autoplay(_driver, MAX_RUN_SECONDS, isOver, _footwork);
  return observer.Finish(_driver.IsShown("Victory!"));
}

}  // namespace playtest
