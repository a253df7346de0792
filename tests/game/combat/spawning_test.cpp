/*
 * Checks where, when and how many enemies appear, by counting the active ones and measuring their
 * distance to the hero. Most tests start the field, give the shared spawner a phase with RunPhase
 * and wait for the count to change. Others call the ring and group spawners directly, use a scene
 * with a spawner of its own, or test the random draw and the fan of positions alone. Distances
 * tell the sources apart: spawned enemies stand on a ring about 12 units away, those placed by
 * hand much closer.
 */
#include "engine/input/input.h"
#include "game/combat/spawning/enemy_spawners.h"
#include "game/combat/spawning/gameplay_positions_getter.h"
#include "tests/game/combat/field_test.h"

namespace Prototypes::Duvodoved::Gameplay {

using testing::AnyOf, testing::IsEmpty;

class SpawningTest : public FieldTest {
 protected:
  // The settings go in before the stop is lifted, so no step can run with earlier ones.
  static void RunPhase(const SpawnSettings& _settings) {
    Spawner().SetSpawnSettings({{Prefab("enemies/toadstool")}, _settings});
    Spawner().SetForceStopEnemiesSpawn(false);
  }
  static int Count() { return Spawner().GetActiveEnemiesAmount(); }
};

TEST_F(SpawningTest, StepsComeOnARingOutsideTheViewAndNeverReachTheMaximum) {
  Start();
  RunPhase({.spawnIntervalType = SpawnSettings::SpawnIntervalType::Fast});
  for (int step = 0; step < 20; ++step) {
    const int before = Count();
    // Stops on the first frame with new enemies, before they have walked far enough to leave the
    // narrow band checked below.
    ASSERT_TRUE(RunUntil([&] { return Count() > before; }, 1.1));
    EXPECT_THAT(Count() - before, AnyOf(3, 4));
    EXPECT_NEAR(DistanceToHero(*Spawner().GetActiveEnemies().back()), 12.06f, 0.07f);
  }
}

TEST_F(SpawningTest, AChanceListDrawsEachEnemyByThresholdAndAnEmptyOneSpawnsNothing) {
  Start();
  const auto create = [](Ref<Enemy> _prefab) -> Enemy& { return Spawner().GetEnemy(_prefab); };
  EnemyOneByOneSpawner ring(Battlefield::GetPlayerTransform(), create);
  EnemyGroupSpawner pack(Battlefield::GetPlayerTransform(), create);
  // Chances are thresholds: a first entry that every draw reaches always wins, however the rest are set.
  std::vector<EnemiesByChance> chances(2);
  chances[0].enemyPrefab = Prefab("enemies/rat");
  chances[0].chance = 1;
  chances[1].enemyPrefab = Prefab("enemies/toadstool");
  chances[1].chance = 0.2f;

  // The ring goes first, so the first ten active enemies are its own; only those are held to the
  // ring's distance further down.
  ring.Spawn(10, chances);
  pack.Spawn(10, chances);
  ASSERT_EQ(Count(), 20);
  for (const Ref<Enemy>& enemy : Spawner().GetActiveEnemies()) {
    EXPECT_THAT(enemy->GetObject().GetName(), testing::StartsWith("rat"));
  }
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(DistanceToHero(*Spawner().GetActiveEnemies()[i]), 12.06f, 0.07f);

  // Three enemies are asked for, but the empty list is reported once and nothing is added to the
  // 20.
  ring.Spawn(3, std::vector<EnemiesByChance>{});
  EXPECT_EQ(CountLogged("Can't draw by chance from an empty list"), 1);
  EXPECT_EQ(Count(), 20);
}

TEST_F(SpawningTest, TheCapIsTestedOnlyBeforeAStepAndTheCrowdSpreadsOut) {
  Start();
  // Each step brings 70, so 350 is five whole steps. A Fast step comes at least every 1.1 seconds,
  // so in 15 seconds there would be many more if the cap did not stop them.
  RunPhase({SpawnType::OneByOne, SpawnSettings::SpawnIntervalType::Fast, 0, 70, 70});
  RunFor(15);
  ASSERT_EQ(Count(), 350);
  int overlapping = 0;
  for (const Ref<Enemy>& enemy : Spawner().GetActiveEnemies()) {
    // Each close pair is counted twice, once from either side, so fewer than 20 means fewer than
    // ten pairs.
    overlapping += std::ranges::count_if(Spawner().GetActiveEnemies(), [&](const Ref<Enemy>& _other) {
      return _other != enemy && glm::distance(PositionOf(*_other), PositionOf(*enemy)) < 0.3f;
    });
  }
  EXPECT_LT(overlapping, 20);
}

TEST_F(SpawningTest, AGroupComesAheadOfAMovingHero) {
  Start();
  // The key is never released: the hero is still walking up when the group is placed, and its
  // centre is expected 15 units ahead in that direction.
  Input::Push(KeyInput{Key::Up, true});
  RunFor(0.2);
  RunPhase({SpawnType::Group, SpawnSettings::SpawnIntervalType::Slow, 0, 12, 12});
  ASSERT_TRUE(RunUntil([] { return Count() == 12; }));
  for (const Ref<Enemy>& enemy : Spawner().GetActiveEnemies()) {
    EXPECT_LT(glm::distance(PositionOf(*enemy), Battlefield::GetPlayerPosition() + Vec3(0, 0, 15)), 5.1f);
  }
}

TEST_F(SpawningTest, NothingSpawnsOrIsThinnedInAPauseThatFindsTheTimersDue) {
  Start();
  // Lets the timers run on before the pause, so they are due while it lasts.
  RunFor(1.5);
  SetPaused(true);
  RunPhase({.spawnIntervalType = SpawnSettings::SpawnIntervalType::Fast});
  // These stand about 4.2 units from the hero, well inside the limit of 10, so whatever is counted
  // on the ring was put there by the spawner.
  for (int i = 0; i < 30; ++i) Spawn("toadstool", {3, 0, 3});
  RunFor(3);
  ASSERT_EQ(Count(), 30);
  const auto countOnRing = [] {
    return std::ranges::count_if(Spawner().GetActiveEnemies(),
                                 [](const auto& _enemy) { return DistanceToHero(*_enemy) > 10; });
  };
  EXPECT_EQ(countOnRing(), 0);

  // With new spawns stopped, the one or two found on the ring can only have been taken out of the
  // crowd.
  Spawner().SetForceStopEnemiesSpawn(true);
  SetPaused(false);
  RunFor(0.55);
  EXPECT_THAT(countOnRing(), AnyOf(1, 2));
}

TEST_F(SpawningTest, TheBombReachesHalfAnExtentBeyondTheView) {
  Start();
  // The edge of the bomb's reach lies between these two, at x 8.2 and 8.7.
  Enemy& near = Spawn("slime", {8.2f, 0, 0});
  Enemy& far = Spawn("slime", {8.7f, 0, 3});
  Spawner().KillAllEnemiesOnScreen();
  Step(3);
  EXPECT_FALSE(near.IsAlive());
  EXPECT_TRUE(far.IsAlive());
  EXPECT_THAT(All<DamageText>(), IsEmpty());
}

TEST_F(SpawningTest, TheStandAloneSpawnerSendsGrowingWavesAndReusesTheDead) {
  options.scene = "Waves";
  Launch();
  // The hero has to outlive several waves that nobody fights off.
  Battlefield::GetPlayerTransform()->GetComponent<CharacterHealth>()->SetInfiniteHealth(true);
  const auto countAlive = [] {
    return std::ranges::count_if(All<Enemy>(), [](const auto& _enemy) { return _enemy->IsAlive(); });
  };
  Step();
  EXPECT_EQ(countAlive(), 10);
  SetPaused(true);
  RunFor(10);
  SetPaused(false);
  RunFor(0.1);

  // One comes alone before each wave.
  for (const int wave : {10, 12, 13}) {
    for (const Ref<Enemy>& enemy : All<Enemy>()) enemy->KillEnemy();
    RunFor(4.05);
    EXPECT_EQ(countAlive(), wave + 1);
  }
  // The counts alone add up to 10 + 11 + 13 + 14 = 48 arrivals, yet no more objects exist than the
  // largest wave needed.
  EXPECT_EQ(All<Enemy>().size(), 14u);
}

TEST_F(SpawningTest, ChancesAreThresholds) {
  // The first entry keeps its default type, OneByOne, and the second is set to Group, so the type
  // drawn tells which entry won.
  const auto shareOfFirst = [](float _first, float _second) {
    std::vector<SpawnSettingsByChance> table(2);
    table[0].spawnChance = _first;
    table[1].spawnChance = _second;
    table[1].spawnSettings.spawnType = SpawnType::Group;
    int firsts = 0;
    for (int i = 0; i < 1000; ++i) firsts += SpawnerSettings::GetRandomByChance(table).spawnType == SpawnType::OneByOne;
    return firsts / 1000.0;
  };
  Random::Seed(1);
  EXPECT_NEAR(shareOfFirst(0.2f, 1), 0.2, 0.05);
  // Every draw reaches a first threshold of 1, so the share is exact and needs no tolerance.
  EXPECT_EQ(shareOfFirst(1, 0.2f), 1);
  EXPECT_FALSE(SpawnerSettings::GetRandomByChance(std::vector<EnemiesByChance>()));
}

// Around (1, 0) with radius 2, half a circle runs from x 3 to x -1, and its middle lies at z 2.
// The target 9 units away gives only the direction, and the height of 3 is dropped.
TEST(GameplayPositions, AFanRunsFromEdgeToEdgeAndASinglePointLiesInItsMiddle) {
  const auto fan = [](int _count) {
    return GameplayPositionsGetter::GetCircularPositionsForAngle({1, 3, 0}, {1, 3, 9}, _count, 180, 2);
  };
  EXPECT_LT(glm::distance(fan(3).front(), Vec3(3, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(fan(3).back(), Vec3(-1, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(fan(1).front(), Vec3(1, 0, 2)), 1e-4f);
}

}  // namespace Prototypes::Duvodoved::Gameplay
