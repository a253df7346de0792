/*
 * Builds the small stage that the run tests play and carries out the steps they share. Start
 * writes the stage and its content, launches the game and loads the gameplay scene, after which
 * time can be advanced. The goals are composed as strings, so a test describes its whole stage in
 * a single line. Killing a boss and walking to its portal are separate steps, to be taken in that
 * order while the boss goal is still the current one.
 */
#include "tests/game/run/flow/run_test.h"

#include "engine/scene/scenes.h"
#include "game/combat/enemies/enemy.h"
#include "game/combat/experience/experience_controller.h"
#include "game/framework/diagnostics/config.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/portal/close_portal_animation.h"
#include "tests/playtest/autoplay.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// One spawn phase of 10 s with a chest interval of 8 s. The chest pays two coin rewards of 7, so
// 14. Other tests derive their expected times and balances from these numbers.
std::string Phase(std::string_view _intensity) {
  return fmt::format(R"(
type: SpawnerSettings
Duration: 10
Intensity: {}
SegmentChestSettings:
  m_spawnInterval: 8
  m_chestPrefab: templates/pickups/chest
  m_rewardsDropSettings: {{giveAllRewards: true, m_possibleRewards: [data/test/coins, data/test/coins]}}
enemySpawnSettings:
  spawnSettings: {{spawnType: OneByOne, spawnIntervalType: Custom, spawnInterval: 1000, maxSpawnAmount: 0}}
  enemies: [templates/enemies/toadstool]
)",
                     _intensity);
}

}  // namespace

// The text ends in a comma so that goals can be joined with a plus. YAML allows the one left over
// at the end of the list.
std::string RunTest::Survive(int _seconds) {
  return fmt::format("{{goalType: SurviveTime, surviveTimeGoalSettings: {{timeToSurvive: {}}}}},", _seconds);
}

std::string RunTest::Boss(bool _isFinal) {
  return fmt::format(
      "{{goalType: BossFight, bossFightGoalSettings: {{enemies: [templates/bosses/queen_bee], "
      "borderSettings: data/arenas/posts, teleportToPlayerPosition: true, isFinalBoss: {}}}}},",
      _isFinal);
}

// The content has to be written before the launch, and the stage chosen before the scene loads.
// Whatever _prepare changes in the save is therefore in place when the run starts.
void RunTest::Start(const std::string& _goals, const std::function<void()>& _prepare) {
  WriteContent("data/test/coins",
               "{type: CurrencyRewardSettings, RewardPrefab: templates/pickups/coin, currencyAmount: 7}");
  WriteContent("data/test/calm", Phase("Normal"));
  WriteContent("data/test/storm", Phase("Intense"));
  WriteContent("data/stages/meadows", fmt::format(R"(
type: StageSettings
stageType: Meadows
backgroundPrefab: templates/lands/meadows
spawnSettings: [data/test/calm, data/test/storm]
goalsSettings: {{settings: [{}]}}
)",
                                                  _goals));
  Config::PLAY_TUTORIALS = Config::COLLECT_PRIVACY_SETTINGS = false;
  Launch();
  StageSaver::StageCompleted(StageType::Outskirts);
  StageSaver::NewStageSelected(StageType::Meadows);
  if (_prepare) _prepare();
  Scenes::LoadNow("DuvodovedGameplay");
  Step();
  // Comes after the loading, so that listeners added by the scene are removed as well and a
  // level-up sets nothing off. A test that loads the scene again doesn't repeat this.
  ExperienceController::OnLevelUpDetected.Clear();
}

// Needs a boss goal as the current goal. A failed assertion here leaves this helper but not the
// test that called it.
void RunTest::KillBoss() {
  const Ref<Enemy> boss = Goals().GetCurrentGoal().As<DefeatBossGoal>()->TryGetBoss();
  // The boss is left alone until its entrance is over.
  ASSERT_TRUE(RunUntil([&] { return !boss->IsUsedInCinematic(); }));
  Hero().GetTransform().SetPosition(Goals().GetCurrentGoal()->GetTransform().GetPosition() + Vec3(0, 0, -5));
  boss->KillEnemy();
  // The reference turns empty once the enemy object is gone, which is later than the kill itself.
  ASSERT_TRUE(RunUntil([&] { return !boss; }));
}

void RunTest::WalkToPortal() {
  const auto portal = Goals().GetCurrentGoal()->GetComponentInChildren<ClosePortalAnimation>();
  // The portal names a spot once it is ready for the hero. Waiting for that first matters, because
  // the next line takes a missing spot as a sign that the hero has arrived.
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(portal->GetAwaitedSpot()); }));
  ASSERT_TRUE(playtest::Autoplay(*this, 30, [&] { return !portal->GetAwaitedSpot(); }));
}

}  // namespace Prototypes::Duvodoved::Gameplay
