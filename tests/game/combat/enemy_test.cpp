/*
 * Plays ordinary enemies against the hero: the chase, hits and knockback, death and return from
 * the pool, shots, puddles and trails. Hits and kills are only asked for by a call and take effect
 * as frames run, so the tests step or wait before they look. Losses add up over a test, which is
 * why several compare with an earlier total. A pause is often set in the middle, to show that
 * timers and harm stand still with it.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/ui/label.h"
#include "game/combat/enemies/enemy_movement.h"
#include "game/combat/hazards/enemy_poison_trail.h"
#include "game/combat/hazards/enemy_projectile.h"
#include "tests/game/combat/field_test.h"
#include "tests/game/combat/stretches.h"

namespace Prototypes::Duvodoved::Gameplay {

using testing::ElementsAre, testing::IsEmpty;

using EnemyTest = FieldTest;

TEST_F(EnemyTest, ChasesFacesTheHeroAndHitsOnceASecond) {
  Start();
  Enemy& enemy = Spawn("toadstool", {-3, 0, 0});
  ASSERT_TRUE(RunUntilState(enemy, "AttackState"));
  EXPECT_NEAR(DistanceToHero(enemy), 1.3f, 0.05f);
  // The hero is to its right, and the picture is mirrored by a negative width to face that way.
  EXPECT_LT(enemy.GetRenderers().front()->GetTransform().GetLocalScale().x, 0);
  RunFor(0.5);
  const int blow = HealthLost();
  ASSERT_GT(blow, 0);
  RunFor(2);
  // The first blow fell within half a second. Two more seconds bring two more, which makes three.
  EXPECT_EQ(HealthLost(), 3 * blow);

  MoveHero({3, 0, 0});
  EXPECT_TRUE(RunUntilState(enemy, "ChaseState", 0.1));
}

TEST_F(EnemyTest, HitsFlashShowNumbersAndKnockBackOnce) {
  Start();
  Enemy& enemy = Spawn("slime", {3, 0, 0});
  const SpriteRenderer& picture = *enemy.GetRenderers().front().As<SpriteRenderer>();
  Step();
  enemy.OnHit({.DamageAmount = 7, .Knockback = 500});
  enemy.OnHit({.DamageAmount = 12, .Knockback = 5000});
  // Both hits wait for the next frame, so the health is still full. After that frame both count: 7
  // + 12 = 19.
  EXPECT_EQ(enemy.GetCurrentHealthPercentage(), 1);
  Step();
  EXPECT_EQ(enemy.GetHealth().GetCurrentHealth(), enemy.GetHealth().GetMaxHealth() - 19);
  EXPECT_EQ(picture.GetShader(), Shader::Flash);

  std::vector<std::string> numbers;
  for (const Ref<DamageText>& text : All<DamageText>()) numbers.push_back(text->GetComponent<Label>()->GetText());
  EXPECT_THAT(numbers, ElementsAre("7", "12"));
  // Side by side, not one over the other.
  EXPECT_FALSE(All<DamageText>()[0]->GetGroundRect().Overlaps(All<DamageText>()[1]->GetGroundRect()));

  RunFor(0.15);
  EXPECT_EQ(picture.GetShader(), Shader::Standard);
  // The push goes away from the hero, from 3 to about 4. The second hit's knockback is ten times
  // as strong and would carry it much further if it counted as well.
  EXPECT_NEAR(PositionOf(enemy).x, 4, 0.35f);

  const DamageText& number = *All<DamageText>().front();
  SetPaused(true);
  const Vec3 frozen = PositionOf(number);
  RunFor(1);
  EXPECT_EQ(PositionOf(number), frozen);
  SetPaused(false);
  RunFor(1);
  // The number is hidden by switching its label off, and the object itself stays, so the reference
  // taken above still holds.
  EXPECT_FALSE(number.GetComponent<Label>()->IsEnabled());
}

TEST_F(EnemyTest, AStreamOfHitsMakesItBlinkRatherThanStayWhite) {
  Start();
  Enemy& enemy = PlaceBoss("boar", {3, 0, 0});
  const SpriteRenderer& picture = *enemy.GetRenderers().front().As<SpriteRenderer>();
  Step();
  std::vector<bool> white;
  for (int frame = 0; frame < 60; ++frame) {
    enemy.OnHit({.DamageAmount = 1});
    Step();
    white.push_back(picture.GetShader() == Shader::Flash);
  }
  // At 60 frames a second, a tenth of a second is six or seven frames.
  const std::vector<int> blinks = Stretches(white);
  // Seven white frames and seven plain ones make 14, which fits into 60 four times. Being hit in
  // every frame must not stretch the white.
  EXPECT_GE(blinks.size(), 4u);
  for (const int frames : blinks) EXPECT_LE(frames, 7);
  for (const int frames : Stretches(white, false)) EXPECT_GE(frames, 5);

  RunFor(0.3);
  EXPECT_EQ(picture.GetShader(), Shader::Standard);
}

TEST_F(EnemyTest, ComesBackFromThePoolWithNothingOfItsLastLife) {
  Start();
  Enemy& enemy = Spawn("toadstool", {4, 0, 0});
  std::string heard;
  // Writes "early" if the enemy is still active when the global event comes. The expected text
  // therefore checks two things: local before global, and the object switched off in between.
  Enemy::OnDeadGlobal.Add(this, [&](Enemy& _dead) { heard += _dead.GetObject().IsActive() ? "early " : "global "; });
  enemy.OnDeadLocal.Add(this, [&] { heard += "local "; });
  enemy.OnHit({.DamageAmount = 50, .Knockback = 900});
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsActive(); }));
  EXPECT_EQ(heard, "local global ");
  EXPECT_EQ(Spawner().GetActiveEnemiesAmount(), 0);

  // A hit on an enemy that lies in the pool must not wait there and kill its next life.
  enemy.OnHit(Damage::ForcedKill());
  RunFor(0.2);
  // The same address shows that the pool gave back the very object that died.
  ASSERT_EQ(&Spawn("toadstool", {0, 0, 5}), &enemy);
  RunFor(0.5);
  EXPECT_EQ(enemy.GetCurrentHealthPercentage(), 1);
  EXPECT_TRUE(enemy.GetRenderers().front()->IsVisible());
  EXPECT_EQ(enemy.GetRenderers().front().As<SpriteRenderer>()->GetShader(), Shader::Standard);
  // Half a second of plain walking takes it from 5 to about 4.35. A push left over from the last
  // life would put it elsewhere.
  EXPECT_NEAR(PositionOf(enemy).z, 4.35f, 0.15f);
}

TEST_F(EnemyTest, ANewLifeThatEndsAtOnceIsStillReported) {
  Start();
  // The toadstool dies in the frame it was spawned, and the rat stands too far away to stay. The
  // count reaches zero only if the spawner hears of both.
  Spawn("toadstool", {4, 0, 0}).KillEnemy();
  Spawn("rat", {40, 0, 0});
  RunFor(0.3);
  ASSERT_EQ(Spawner().GetActiveEnemiesAmount(), 0);

  // The same again, with both lives beginning and ending while the game is paused.
  SetPaused(true);
  Spawn("toadstool", {4, 0, 0}).KillEnemy();
  Spawn("rat", {40, 0, 0});
  Step(2);
  SetPaused(false);
  RunFor(0.3);
  EXPECT_EQ(Spawner().GetActiveEnemiesAmount(), 0);
}

TEST_F(EnemyTest, AKillFromTheMenuEndsALivingEnemyOnceAndLeavesTheDeadAlone) {
  Start();
  Enemy& enemy = Spawn("toadstool", {4, 0, 0});
  int deaths = 0;
  Enemy::OnDeadGlobal.Add(this, [&] { ++deaths; });
  enemy.KillThroughMenu();
  // Two kills before a frame has run, and later one more on the inactive object, must still add up
  // to a single death.
  enemy.KillThroughMenu();
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsActive(); }));
  enemy.KillThroughMenu();
  RunFor(0.5);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(enemy.IsActive());
  EXPECT_EQ(Spawner().GetActiveEnemiesAmount(), 0);
}

TEST_F(EnemyTest, TooFarAwayItIsMovedOrRemovedOrLeft) {
  Start();
  Enemy& moved = Spawn("toadstool", {3, 0, 0});
  Enemy& removed = Spawn("rat", {0, 0, 3});
  Enemy& left = PlaceBoss("toadstool_king", {-3, 0, 0});
  // Takes 2 of the rat's 4 health. The rat spawned at the end must have the full 4 again.
  removed.OnHit({.DamageAmount = 2});
  int deaths = 0;
  Enemy::OnDeadGlobal.Add(this, [&] { ++deaths; });
  Step(2);

  MoveHero({60, 0, 0});
  RunFor(0.6);
  // Three fates for the same distance: the toadstool is brought back to about 12 from the hero,
  // the rat is removed, and the boss stays where it was. None of them counts as a death.
  EXPECT_NEAR(DistanceToHero(moved), 12, 1);
  EXPECT_FALSE(removed.GetObject().IsActive());
  EXPECT_TRUE(left.IsAlive());
  EXPECT_GT(DistanceToHero(left), 55);
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(Spawn("rat", {60, 0, 5}).GetHealth().GetCurrentHealth(), 4);
}

TEST_F(EnemyTest, AWandererNeitherChasesNorHitsFromAfar) {
  // Its own target is always within reach.
  WriteContent("templates/enemies/dawdler", R"(
    extends: [templates/enemies/base/melee, templates/enemies/base/wandering]
    EnemyMovement: remove
    RandomEnemyMovement: {newTargetMinMaxOffset: [-0.5, 0.5]})");
  Start();
  Enemy& dawdler = Spawn("dawdler", {4, 0, 0});
  RunFor(3);
  EXPECT_EQ(HealthLost(), 0);
  // It reaches its own target all the time, and that must neither count as reaching the hero nor
  // draw it closer than it began.
  EXPECT_GT(DistanceToHero(dawdler), 3.9f);

  Enemy& ember = Spawn("ember", {0, 0, 8});
  RunFor(1);
  EXPECT_GT(glm::distance(PositionOf(ember), Vec3(0, 0, 8)), 1);
  EXPECT_TRUE(Object::Find("ember RandomTarget"));
}

TEST_F(EnemyTest, EachMachineUsesItsMove) {
  Start();
  const std::pair<const char*, const char*> cases[] = {{"tumbleweed", "ShootState"},
                                                       {"spider", "ShootState"},
                                                       {"mummy", "ShootState"},
                                                       {"stump", "SpawnEnemyState"},
                                                       {"caterpillar", "ChargedMovementState"},
                                                       {"grub", "UndergroundMovementState"}};
  for (const auto& [name, move] : cases) {
    SCOPED_TRACE(name);
    Enemy& enemy = Spawn(name, {0, 0, 9});
    ASSERT_TRUE(RunUntilState(enemy, move, 1));
    ASSERT_TRUE(RunUntilState(enemy, "DoNothingState"));
    // The std::string makes this compare the letters, where two plain pointers would compare
    // addresses.
    EXPECT_EQ(CountShots() > 0, move == std::string("ShootState"));
    Spawner().KillAllEnemies();
    // The next case counts shots from zero, so those still flying must be gone first.
    ASSERT_TRUE(RunUntil([] { return CountShots() == 0; }, 15));
  }
}

TEST_F(EnemyTest, AHomingShotCatchesWhatAStraightOneMisses) {
  Start();
  for (const auto& [shooter, hits] : {std::pair{"mummy", false}, {"ice_eye", true}, {"ice_eye", true}}) {
    MoveHero(Vec3(0));
    const int before = HealthLost();
    Enemy& enemy = Spawn(shooter, {0, 0, 7});
    const auto hasShotFromAfar = [&] {
      // Puts the shooter back at z = 6 on each check, so that it cannot walk up to the hero before
      // its first shot.
      enemy.GetTransform().SetPosition({0, 0, 6});
      return CountShots() == 1;
    };
    ASSERT_TRUE(RunUntil(hasShotFromAfar, 20));
    // With the shooter gone, only the shot in the air can still hurt. The hero then steps 2 to the
    // side, out of the line of a straight one.
    Spawner().KillAllEnemies();
    MoveHero({2, 0, 0});
    ASSERT_TRUE(RunUntil([] { return CountShots() == 0; }, 15));
    EXPECT_EQ(HealthLost() > before, hits) << shooter;
  }
}

TEST_F(EnemyTest, APuddleHurtsOnItsCooldownButNotInAPauseAndThenDriesUp) {
  Start();
  // The scorpion leaves its puddle where it dies, and the hero is then put into it.
  Spawn("scorpion", {3, 0, 0}).KillEnemy();
  RunFor(0.2);
  MoveHero({3, 0, 0});
  SetPaused(true);
  RunFor(5);
  EXPECT_EQ(HealthLost(), 0);

  SetPaused(false);
  RunFor(1.3);
  // Three blows of 3 in 1.3 seconds. The five paused seconds before have added none.
  EXPECT_EQ(HealthLost(), 3 * 3);
  RunFor(3);
  const int lost = HealthLost();
  RunFor(1);
  EXPECT_EQ(HealthLost(), lost);
  EXPECT_THAT(All<EnemyPoisonTrailCollider>(), IsEmpty());
}

TEST_F(EnemyTest, ATrailHurtsOutlastsAPauseAndGoesWithItsEnemy) {
  Start();
  Enemy& snail = Spawn("snail", {0, 0, 8});
  const Trail& trail = *snail.GetComponentInChildren<Trail>();
  RunFor(2.8);
  const std::vector<Vec3> points = trail.GetPoints();
  SetPaused(true);
  // Puts the hero beside the first point of the trail, where it would be hurt at once but for the
  // pause.
  MoveHero(points.front() - Vec3(0, 0, 0.5f));
  RunFor(5);
  EXPECT_EQ(trail.GetPoints().front(), points.front());
  EXPECT_EQ(HealthLost(), 0);

  SetPaused(false);
  RunFor(0.1);
  // The first point has now lived about 2.9 seconds, not counting the pause. Half a second later
  // it is gone, so the five paused seconds did not age it.
  EXPECT_EQ(trail.GetPoints().front(), points.front());
  EXPECT_EQ(HealthLost(), 2);
  MoveHero(Vec3(0));
  RunFor(0.5);
  EXPECT_NE(trail.GetPoints().front(), points.front());

  snail.RespawnRequest();
  Step(3);
  // The trail must begin anew at the place of the respawn, or it would stretch across the field
  // from the old one.
  for (const Vec3& point : trail.GetPoints()) EXPECT_LT(glm::distance(point, PositionOf(snail)), 1);
  snail.KillEnemy();
  RunFor(1.5);
  EXPECT_THAT(All<EnemyPoisonTrailCollider>(), IsEmpty());
}

TEST_F(EnemyTest, MisauthoredMachinesAreReportedAndDoNoHarm) {
  // Three templates with one mistake each: an additional state of an unsupported kind, a chase
  // state set to null, and an enemy that adds nothing to the flying base.
  WriteContent("templates/enemies/odd",
               "extends: templates/enemies/base/additional\nAdditionalStatesMeleeEnemy: {additionalStates: "
               "['.:DoNothingState']}");
  WriteContent("templates/enemies/lacking",
               "extends: templates/enemies/base/melee\nMeleeEnemyStateMachine: {chaseState: ~}");
  WriteContent("templates/enemies/barren", "extends: templates/enemies/base/fly");
  Start();
  Enemy& odd = Spawn("odd", {3, 0, 0});
  Spawn("lacking", {-3, 0, 0});
  Spawn("barren", {0, 0, 3});
  EXPECT_TRUE(RunUntilState(odd, "AttackState"));
  // Exactly one message for each mistake, although the machines go on running for many frames.
  EXPECT_EQ(CountLogged("Detected an unsupported state in the melee enemy: "), 1);
  EXPECT_EQ(CountLogged("lacks a state"), 1);
  EXPECT_EQ(CountLogged("lists no enemies"), 1);
}

}  // namespace Prototypes::Duvodoved::Gameplay
