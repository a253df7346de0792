/*
 * Puts bosses on the field with the hero and plays their moves out frame by frame. A test waits
 * for a named state or a visible sign, then moves the hero, pauses or kills the boss and checks
 * what follows. What matters is where a move ends, whom it hurts and what it leaves behind when it
 * is cut short. The last test runs through the boss templates in the content folder, so a new one
 * there is tested without being named here.
 */
#include <set>

#include "engine/content/content_files.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/grid/grid_manager.h"
#include "tests/game/combat/field_test.h"

namespace Prototypes::Duvodoved::Gameplay {

class BossTest : public FieldTest {
 protected:
  // The path must exist under the boss, as the child found is used without a check.
  static Object& Part(const Enemy& _boss, std::string_view _path) {
    return _boss.GetTransform().FindChild(_path)->GetObject();
  }
  // Asked from the boss's own position, the nearest target is the boss itself unless it has been
  // taken out of aiming.
  static bool CanBeAimedAt(Enemy& _boss) {
    return GridManager::Instance()->GetClosestMovable<Enemy>(PositionOf(_boss)) == &_boss;
  }
};

TEST_F(BossTest, ADashIsAimedThenKeepsItsLineAndWaitsOutAPause) {
  Start();
  Enemy& boar = PlaceBoss("boar", {0, 0, 7});
  RunFor(0.7);
  EXPECT_NEAR(PositionOf(boar).z, 7, 0.05f);
  const Rect bar = FindObject("wide_charge_bar(Clone)").GetComponentInChildren<SpriteRenderer>()->GetBounds();
  // The bar lies on the ground between the two: its lower end is at the hero, z = 0, and its upper
  // end at the boar, z = 7.
  EXPECT_NEAR(bar.min.y, 0, 0.05f);
  EXPECT_NEAR(bar.Max().y, 7, 0.05f);

  ASSERT_TRUE(RunUntil([&] { return PositionOf(boar).z < 6; }));
  // The dash is under way, so stepping aside must not bend it. x stays near 0, and the end near 7
  // - 8.8 = -1.8 lies beyond the place where the hero stood, without harm to the hero.
  MoveHero({4, 0, 0});
  SetPaused(true);
  Step(2);
  const Vec3 frozen = PositionOf(boar);
  RunFor(3);
  EXPECT_EQ(PositionOf(boar), frozen);

  SetPaused(false);
  ASSERT_TRUE(RunUntilState(boar, "DoNothingState"));
  EXPECT_NEAR(PositionOf(boar).x, 0, 0.1f);
  EXPECT_NEAR(PositionOf(boar).z, 7 - 11 * 0.8f, 0.6f);
  EXPECT_EQ(HealthLost(), 0);
  ASSERT_TRUE(RunUntil([] { return HealthLost() > 0; }));
}

TEST_F(BossTest, AMultipleDashWindsUpBeforeEachRush) {
  Start();
  Enemy& beetle = PlaceBoss("beetle", {0, 0, 40});
  ASSERT_TRUE(RunUntilState(beetle, "ChargedMovementState"));
  int rushes = 0;
  for (bool wasRushing = false; StateOf(beetle) == "ChargedMovementState"; Step()) {
    const bool isRushing = glm::length(beetle.GetComponent<Body>()->GetVelocity()) > 5;
    // Counts the frame on which the speed first passes 5, so a rush that lasts many frames counts
    // once and the slow wind-up between two rushes separates them.
    rushes += isRushing && !wasRushing;
    wasRushing = isRushing;
  }
  EXPECT_EQ(rushes, 2);
}

TEST_F(BossTest, AJumpMarksItsLandingAndEndsInARing) {
  Start();
  Enemy& toad = PlaceBoss("toad", {0, 0, 7});
  ASSERT_TRUE(RunUntil([&] { return DistanceToHero(toad) < 0.5f; }));
  EXPECT_TRUE(Part(toad, "Jump/Mark").IsActive());
  EXPECT_FALSE(toad.GetRenderers().front()->IsVisible());
  EXPECT_FALSE(CanBeAimedAt(toad));

  // The landing place is already fixed. The toad must come down near the origin, where the hero
  // stood, and not at x = 4. The ring of six shots appears only with the landing.
  MoveHero({4, 0, 0});
  RunFor(0.9);
  EXPECT_EQ(CountShots(), 0);
  ASSERT_TRUE(RunUntilState(toad, "DoNothingState"));
  EXPECT_EQ(CountShots(), 6);
  EXPECT_LT(glm::length(PositionOf(toad)), 0.5f);
  EXPECT_FALSE(Part(toad, "Jump/Mark").IsActive());
  EXPECT_TRUE(CanBeAimedAt(toad));
}

TEST_F(BossTest, ABurrowComesUpWhereItsMoundRested) {
  Start();
  Enemy& baron = PlaceBoss("mole_baron", {0, 0, 9});
  ASSERT_TRUE(RunUntil([&] { return Part(baron, "Burrow/Mound").IsActive(); }));
  EXPECT_FALSE(baron.GetRenderers().front()->IsVisible());
  EXPECT_FALSE(CanBeAimedAt(baron));
  ASSERT_TRUE(RunUntil([&] { return DistanceToHero(baron) < 0.5f; }));
  // The mound rests under the hero for a while before the boss comes up, so it must still be there
  // after 0.6 seconds.
  RunFor(0.6);
  EXPECT_TRUE(Part(baron, "Burrow/Mound").IsActive());
  ASSERT_TRUE(RunUntilState(baron, "AttackState", 0.6));
  EXPECT_TRUE(baron.GetRenderers().front()->IsVisible());
  // A mask setting left over from the burrow could keep the picture cut off above ground.
  EXPECT_EQ(baron.GetRenderers().front()->GetMaskInteraction(), MaskInteraction::None);
}

TEST_F(BossTest, AMoveThatDeathCutsShortLeavesNothingRunning) {
  Start();
  // Each case is a boss, the state to wait for and how many seconds into it death comes. The toad
  // and the cobra die at two different points of the same move.
  const std::tuple<const char*, const char*, double> cases[] = {
      {"toad", "JumpAttackState", 0.1},           {"toad", "JumpAttackState", 1},
      {"cobra", "UndergroundMovementState", 0.4}, {"cobra", "UndergroundMovementState", 1.2},
      {"boar", "ChargedMovementState", 1.2},      {"elder_oak", "MultiShootState", 0.5},
      {"toadstool_king", "ShootState", 0.5}};
  for (const auto& [name, move, seconds] : cases) {
    SCOPED_TRACE(fmt::format("{} after {}", name, seconds));
    Enemy& boss = PlaceBoss(name, {0, 0, 14});
    ASSERT_TRUE(RunUntilState(boss, move));
    RunFor(seconds);
    boss.KillEnemy();
    ASSERT_TRUE(RunUntilState(boss, "DeadState", 0.1));
    Step(2);

    const Vec3 grave = PositionOf(boss);
    const int shots = CountShots();
    RunFor(1.5);
    EXPECT_EQ(PositionOf(boss), grave);
    // Shots already in the air may still land, so the count may fall but not rise.
    EXPECT_LE(CountShots(), shots);
    // The move may have shifted or squeezed the picture when death stopped it. Both must be back
    // at rest.
    EXPECT_EQ(Part(boss, "Visuals").GetTransform().GetLocalPosition(), Vec3(0));
    EXPECT_EQ(Part(boss, "Visuals").GetTransform().GetLocalScale(), Vec3(1));
    EXPECT_TRUE(boss.GetComponent<EnemyMovement>()->IsMovementAllowed());
    for (const Ref<SpriteRenderer>& sprite : boss.GetComponentsInChildren<SpriteRenderer>())
      ADD_FAILURE() << sprite->GetName();
    boss.GetObject().Destroy();
  }
}

TEST_F(BossTest, MinionsStayUnderTheCapAndFreeTheirPlacesHoweverTheyGo) {
  WriteContent("templates/bosses/summoner", R"(
    extends: templates/enemies/base/fly
    EnemyMovement: {moveSpeed: 0}
    children:
      Summon: {SpawnEnemyState: {enemiesPrefabs: [templates/enemies/rat], spawnAmount: 2, maxMinions: 2.5, cooldownTime: 1}})");
  Start();
  Enemy& boss = PlaceBoss("summoner", {0, 0, 6});
  RunFor(2.5);
  const std::vector<Ref<Enemy>> minions = Spawner().GetActiveEnemies();
  // The minions come two at a time, yet the cap of 2.5 lets three stand, so the second round is
  // cut short.
  ASSERT_EQ(minions.size(), 3u);

  minions[0]->KillEnemy();
  // Far from the hero this one is removed rather than killed. Its place must come free just like
  // that of the one that died, and the count goes back up to three.
  minions[1]->GetTransform().SetPosition({60, 0, 0});
  ASSERT_TRUE(RunUntil([] { return Spawner().GetActiveEnemiesAmount() == 1; }));
  RunFor(1);
  EXPECT_EQ(Spawner().GetActiveEnemiesAmount(), 3);

  // The summoner goes first, so its minions die with nobody left to count them.
  boss.GetObject().DestroyNow();
  Spawner().KillAllEnemies();
  RunFor(0.2);
  EXPECT_EQ(Spawner().GetActiveEnemiesAmount(), 0);
}

TEST_F(BossTest, RageBeginsAtHalfHealthOnASecondMachineThatCanStillDie) {
  Start();
  Enemy& wraith = PlaceBoss("wraith", {0, 0, 30});
  const GameplayStateMachine& calm = wraith.GetStateMachine();
  // One point short of half: of 100 health 49 go and 51 stay, which must not start the rage. The
  // single point further down brings it to 50.
  wraith.OnHit({.DamageAmount = wraith.GetHealth().GetMaxHealth() / 2 - 1});
  RunFor(5);
  EXPECT_EQ(&wraith.GetStateMachine(), &calm);

  wraith.OnHit({.DamageAmount = 1});
  ASSERT_TRUE(RunUntil([&] { return &wraith.GetStateMachine() != &calm; }));
  EXPECT_FALSE(calm.IsEnabled());
  EXPECT_NE(wraith.GetRenderers().front().As<SpriteRenderer>()->GetColor(), Color::WHITE);
  ASSERT_TRUE(RunUntil([&] { return wraith.GetStateMachine().GetCurrentState()->GetName() == "Frenzy"; }));

  // Two machines have run on this enemy, but its death must be reported once.
  int deaths = 0;
  wraith.OnDeadLocal.Add(this, [&] { ++deaths; });
  wraith.KillEnemy();
  RunFor(0.5);
  EXPECT_EQ(deaths, 1);
}

TEST_F(BossTest, InACinematicItNeitherMovesNorAttacks) {
  Start();
  // One unit from the hero is within its reach, so only the cinematic holds it back. Once
  // released, it attacks within 0.2 seconds.
  Enemy& cobra = PlaceBoss("cobra", {0, 0, 1});
  cobra.PrepareForCinematicUse(true);
  RunFor(3);
  EXPECT_EQ(PositionOf(cobra), Vec3(0, 0, 1));
  EXPECT_EQ(HealthLost(), 0);
  cobra.PrepareForCinematicUse(false);
  EXPECT_TRUE(RunUntilState(cobra, "AttackState", 0.2));
}

TEST_F(BossTest, ARunThatEndsInMidFightLeavesNothingToTheNext) {
  Start();
  for (const char* name : {"yeti", "cobra", "wraith", "queen_bee"}) PlaceBoss(name, {0, 0, 8});
  for (const char* name : {"snail", "ember", "grub", "scorpion"}) Spawn(name, {0, 0, -8});
  RunFor(2);
  Spawner().GetActiveEnemies()[3]->KillEnemy();
  RunFor(0.5);
  ASSERT_GT(CountShots(), 0);
  // The run is left in a pause, with shots in the air. The next one must start without either:
  // enemies have to appear and come closer, and no old shot may remain.
  SetPaused(true);

  Scenes::LoadNow("DuvodovedGameplay");
  RunFor(3);
  EXPECT_EQ(CountShots(), 0);
  EXPECT_EQ(HealthLost(), 0);
  ASSERT_GT(Spawner().GetActiveEnemiesAmount(), 0);
  EXPECT_LT(DistanceToHero(*Spawner().GetActiveEnemies().front()), 11);
  EXPECT_EQ(CountLogged("not found"), 0);
}

TEST_F(BossTest, EveryBossUsesAllItsMovesAndNoneHurtsInAPause) {
  Start();
  for (const std::string& path : ContentFiles::List("templates/bosses", ".yaml")) {
    SCOPED_TRACE(path);
    MoveHero(Vec3(0));
    // The size of the literal counts its closing null, 17 for 16 characters, so the slash is cut
    // off as well.
    Enemy& boss = PlaceBoss(path.substr(std::size("templates/bosses")), {0, 0, 6});
    std::set<const State*> unused;
    for (const Ref<State>& state : boss.GetComponentsInChildren<State>()) {
      // States on the boss's own object are left out, and so is the one named Rage. The rest are
      // told apart by address, so two states with the same name both have to be used.
      if (&state->GetObject() != &boss.GetObject() && state->GetName() != "Rage") unused.insert(state.Get());
    }

    for (int frame = 1; frame < 60 * 60 && !unused.empty(); ++frame) {
      MoveHero(AngleAxis(frame * 0.7f, UP) * Vec3(6, 0, 0));
      Step();
      // Half the health goes at frame 600, so that states which need a wounded boss get their turn
      // too.
      if (frame == 10 * 60) boss.OnHit({.DamageAmount = boss.GetHealth().GetMaxHealth() / 2});
      unused.erase(boss.GetStateMachine().GetCurrentState().Get());
      if (frame % 200 != 0) continue;

      // Every 200th frame the fight is paused for a second, in whatever move it happens to be.
      // Neither the hero's losses nor the number of enemies may change meanwhile.
      const std::pair before(HealthLost(), Spawner().GetActiveEnemiesAmount());
      SetPaused(true);
      RunFor(1);
      EXPECT_EQ(std::pair(HealthLost(), Spawner().GetActiveEnemiesAmount()), before);
      SetPaused(false);
    }
    for (const State* state : unused) ADD_FAILURE() << state->GetName() << " was never used";
    boss.GetObject().Destroy();
    Spawner().KillAllEnemies();
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
