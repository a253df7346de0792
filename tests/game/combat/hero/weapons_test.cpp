/*
 * Measures what weapons and scene shooters do by the damage that placed dummies take and by the
 * projectiles in flight. Tests on the hero's weapons start a run, give an ability, often overwrite
 * its live settings through TuningOf, and then let time pass. Long cooldowns of 50 or 100 seconds
 * recur because they leave a single volley to look at. The shooter tests write a template for each
 * shooter instead, and read the directions of its shots. Many tests also rely on projectiles being
 * taken out of use once their flight is over, since that is how they tell that a volley has ended.
 */
#include "engine/content/content.h"
#include "game/combat/abilities/level_uppers.h"
#include "game/combat/health/character_health.h"
#include "game/combat/projectiles/projectile_base.h"
#include "game/combat/shooters/projectiles_shooter.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/core/pauser.h"
#include "game/framework/pools/main_factory.h"
#include "tests/game/combat/hero/hero_test.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// Each name becomes a test of its own through the suite below, and the pause test gives the hero
// all of them at once.
const std::string WEAPONS[] = {"star", "blade", "orbit", "aura", "lash", "notes", "rune"};

std::vector<Ref<ProjectileBase>> GetFlyingProjectiles() {
  std::vector<Ref<ProjectileBase>> flying = Simulation::All<ProjectileBase>();
  // Projectiles that are not active can be among those found, and counting them would make a
  // finished volley look as if it were still in flight.
  std::erase_if(flying, [](const Ref<ProjectileBase>& _projectile) { return !_projectile->IsActive(); });
  return flying;
}

// Keeps a crowd of dummies and measures the damage done to it as a difference over time, so a test
// can take several measurements in one run. Only dummies from Surround belong to the crowd; one
// placed directly is neither held in its place nor counted.
class Weapons : public HeroTest {
 protected:
  // Three rings of dummies that are held in their places against knockback.
  void Surround() {
    hero->SetInfiniteHealth();
    for (const float radius : {1.8f, 3.2f, 4.6f}) {
      // Eight dummies 45 degrees apart on each ring, 24 in all, so a weapon finds targets
      // whichever way it shoots.
      for (int i = 0; i < 8; ++i) {
        const Vec3 place = AngleAxis(45.0f * i, UP) * RIGHT * radius;
        crowd.emplace_back(PlaceDummy(place), place);
      }
    }
  }

  int DamageDealtIn(double _seconds) {
    const int before = GetCrowdDamage();
    RunFor(_seconds);
    return GetCrowdDamage() - before;
  }

 private:
  // Puts the crowd back after each frame. Without this, knockback would carry dummies out of reach
  // and later measurements would come out lower.
  void OnFrameDone() override {
    for (const auto& [dummy, place] : crowd) dummy->GetTransform().SetPosition(place);
  }

  int GetCrowdDamage() const {
    int sum = 0;
    for (const auto& [dummy, place] : crowd) sum += DamageTakenBy(*dummy);
    return sum;
  }

  std::vector<std::pair<Ref<Enemy>, Vec3>> crowd;
};

struct EachWeapon : Weapons, testing::WithParamInterface<std::string> {};

TEST_P(EachWeapon, HitsAndGrowsStrongerUpToItsFifthLevel) {
  StartRunWith(GetParam());
  Surround();
  const int atFirstLevel = DamageDealtIn(10);
  EXPECT_GT(atFirstLevel, 100);

  const auto data = abilities->GetAbilityDataFromIdentifier(GetParam());
  // Ends when the ability itself refuses another level; the check after the loop holds that this
  // is the fifth.
  while (abilities->CanLevelUpAbility(*data)) {
    EXPECT_THAT(abilities->TryGetSpawnedAbility(*data)->GetLevelUpDescription(), testing::EndsWith(".\n"));
    abilities->ActivateAbility(data);
  }
  EXPECT_EQ(LevelOf(GetParam()), 5);
  EXPECT_GT(DamageDealtIn(10), atFirstLevel * 2);
}

INSTANTIATE_TEST_SUITE_P(Weapons, EachWeapon, testing::ValuesIn(WEAPONS),
                         [](const auto& _info) { return _info.param; });

TEST_F(Weapons, NobodyIsHurtWhilePaused) {
  StartRun();
  for (const std::string& weapon : WEAPONS) Give(weapon, 5);
  Surround();
  // Stands inside the innermost ring of 1.8, close to the hero, and is left out of the damage
  // sums.
  PlaceDummy({0.8f, 0, 0});

  // At many moments, so that some pauses catch a volley under way or a timer that has just run out.
  for (int i = 0; i < 12; ++i) {
    // Each round plays for 0.43 seconds, so twelve pauses are spread over more than 5 seconds of
    // play and meet the weapons' timers at different points.
    EXPECT_GT(DamageDealtIn(0.43), 0);
    Pauser::Instance().PauseRequest(true);
    Step();  // Enemies apply the hits of one frame in the next.
    const int health = GetHealth().GetCurrentHealth();
    EXPECT_EQ(DamageDealtIn(1.2), 0);
    EXPECT_EQ(GetHealth().GetCurrentHealth(), health);
    Pauser::Instance().PauseRequest(false);
  }
}

TEST_F(Weapons, AHitIsTheHerosDamageTimesTheMultiplierOrElseTheFlatDamage) {
  StartRunWith("lash");
  // A reference to the settings in use, so each change below is seen by the next GetDamage call.
  ProjectileSettings& tuning = *TuningOf("lash")->ProjectileSettings;
  const float heroDamage = PlayerManager::Instance()->GetDamageStats().Value;
  ASSERT_GT(heroDamage, 1);
  tuning.Damage = 7;
  // A multiplier of 0 falls back to the flat 7. So does 0.9 / heroDamage, whose product of 0.9 is
  // less than one whole point. A multiplier of 2 gives twice the hero's damage and ignores the 7.
  const std::pair<float, int> cases[] = {{0, 7}, {0.9f / heroDamage, 7}, {2, static_cast<int>(2 * heroDamage)}};
  for (const auto& [multiplier, damage] : cases) {
    tuning.DamageMultiplier = multiplier;
    EXPECT_EQ(tuning.GetDamage(), damage) << multiplier;
  }
}

TEST_F(Weapons, ADartPassesThroughItsShareOfEnemiesAndHitsEachOnce) {
  StartRunWith("blade");
  TuningOf("blade")->WeaponSettings->ProjectilesCount = 1;
  TuningOf("blade")->WeaponSettings->CooldownTime = 100;
  TuningOf("blade")->ProjectileSettings->PiercingCount = 1;
  TuningOf("blade")->ProjectileSettings->Knockback = 0;
  // Darts launched before the new tuning have to be gone before the row is placed, or they would
  // add hits of their own.
  ASSERT_TRUE(RunUntil([] { return GetFlyingProjectiles().empty(); }));
  // Three dummies in one line to the left. With a piercing count of 1 the dart goes through the
  // first, ends at the second and never reaches the third.
  const Enemy* row[] = {&PlaceDummy({-2, 0, 0}), &PlaceDummy({-3.5f, 0, 0}), &PlaceDummy({-5, 0, 0})};

  RunFor(2);
  // 10 of the hero's own and 2 from the worn weapon.
  EXPECT_EQ(DamageTakenBy(*row[0]), 12);
  EXPECT_EQ(DamageTakenBy(*row[1]), 12);
  EXPECT_EQ(DamageTakenBy(*row[2]), 0);
}

TEST_F(Weapons, TheAuraHasACooldownForEachEnemyWhichDeathResets) {
  StartRunWith("aura");
  // Far longer than the test, so a second hit on the same enemy can only mean that its cooldown
  // was reset.
  TuningOf("aura")->WeaponSettings->CooldownTime = 100;
  Enemy& inside = PlaceDummy({1.6f, 0, 0});
  const Enemy& outside = PlaceDummy({0, 0, 2.8f});
  RunFor(2);
  EXPECT_EQ(DamageTakenBy(inside), 7);
  EXPECT_EQ(DamageTakenBy(outside), 0);

  inside.KillEnemy();
  RunFor(2);
  // The pool has to hand back the very same object, or the next hit would prove nothing about a
  // cooldown left over from before its death.
  ASSERT_EQ(&PlaceDummy({1.6f, 0, 0}), &inside);
  // At the second level the aura also reaches the dummy at 2.8, which the first level left
  // untouched.
  Give("aura", 2);
  RunFor(0.5);
  EXPECT_EQ(DamageTakenBy(inside), 7);
  EXPECT_EQ(DamageTakenBy(outside), 7);
}

TEST_F(Weapons, TheOrbitWaitsACooldownAfterItsSetHasFaded) {
  StartRun();
  Give("orbit");
  TuningOf("orbit")->ProjectileSettings->Duration = 3;
  TuningOf("orbit")->WeaponSettings->CooldownTime = 5;
  const double start = Time::Now().Seconds();

  // The hero walks for a second first, so the fireflies have to have followed to be 1.8 units
  // away.
  HoldKey(Key::Right, 1);
  for (const auto& firefly : GetFlyingProjectiles()) {
    EXPECT_NEAR(glm::distance(firefly->GetTransform().GetPosition(), hero->GetTransform().GetPosition()), 1.8, 0.01);
  }
  ASSERT_TRUE(RunUntil([] { return GetFlyingProjectiles().empty(); }));
  // This time and the one below both count from `start`, not from each other.
  EXPECT_NEAR(Time::Now().Seconds() - start, 3.3, 0.1);
  ASSERT_TRUE(RunUntil([] { return !GetFlyingProjectiles().empty(); }));
  EXPECT_NEAR(Time::Now().Seconds() - start, 10, 0.1);
}

TEST_F(Weapons, WithoutTheSoundSystemTheWeaponsStillShootAndTheHeroIsStillHurt) {
  StartRun();
  AudioSystem::Instance()->GetObject().DestroyNow();
  // Comes before Surround, which gives the hero infinite health.
  hero->OnHit({.DamageAmount = 10});
  EXPECT_LT(hero->GetCurrentHealthPercentage(), 100);
  for (const char* weapon : {"lash", "star", "notes"}) Give(weapon);
  Surround();
  EXPECT_GT(DamageDealtIn(5), 0);
}

TEST_F(Weapons, ARuneStaysWithTheViewOfARunningHero) {
  StartRun();
  Give("rune", 5);
  TuningOf("rune")->ProjectileSettings->Duration = 20;
  TuningOf("rune")->WeaponSettings->ProjectilesCount = 12;
  TuningOf("rune")->WeaponSettings->ProjectileInterval = 0;
  TuningOf("rune")->WeaponSettings->CooldownTime = 100;
  HoldKey(Key::Right, 3);
  // 15 seconds have passed since the volley, short of its Duration of 20, so all 12 runes must
  // still be flying. The 6 seconds further down bring the total to 21, past the end.
  RunFor(12);

  ASSERT_EQ(GetFlyingProjectiles().size(), 12);
  const auto isLost = [](const auto& _rune) {
    return CameraBounds::Instance()->IsPositionOffScreen(_rune->GetTransform().GetPosition(), 0.1f);
  };
  EXPECT_LE(std::ranges::count_if(GetFlyingProjectiles(), isLost), 2)
      << "only those that fly along the edge take longer";
  RunFor(6);
  EXPECT_THAT(GetFlyingProjectiles(), testing::IsEmpty());
}

TEST_F(Weapons, ALashWithoutSpeedIsReportedOnce) {
  StartRun();
  Give("lash");
  TuningOf("lash")->ProjectileSettings->Speed = 0;
  // Time enough for many attempts, of which only one may be logged.
  RunFor(5);
  EXPECT_EQ(CountLogged("cannot lash without speed"), 1);
  EXPECT_THAT(GetFlyingProjectiles(), testing::IsEmpty());
}

// Shooters that stand in the scene with settings of their own.
class Shooters : public HeroTest {
 protected:
  // Places a shooter 3 units below the hero, with the player as its target, so a shot aimed at the
  // hero has a bearing of 0. `_fields` continues the shooter's own block in the template, so each
  // further line in it must start with two spaces.
  ProjectilesShooter& Place(const std::string& _kind, int _count, const std::string& _fields = {}) {
    // A fresh path for each call keeps a shooter's template apart from those written before it.
    const std::string path = fmt::format("templates/shooter_{}", ++shootersPlaced);
    WriteContent(path, fmt::format(R"(
position: [0, 0, -3]
{}:
  autoInitialize: true
  containsDefaultSettings: true
  defaultAttackableDetectorSettings: {{attackableType: Player}}
  defaultSettings:
    ProjectilePrefab: templates/projectiles/star
    ProjectileSpawnPosition: .
    ProjectileSettings: {{Speed: 4}}
    WeaponSettings: {{CooldownTime: 50, ProjectilesCount: {}}}
  {})",
                                   _kind, _count, _fields));
    return Clone(Content::LoadTemplate(path)->GetComponent<ProjectilesShooter>());
  }

  // In whole degrees, clockwise from up.
  static std::vector<int> GetBearings() {
    std::vector<int> bearings;
    for (const auto& projectile : GetFlyingProjectiles()) {
      const Vec3 direction = projectile->GetSettings()->GetMovementDirection();
      // atan2 takes x first, which puts 0 at up and 90 at right. Left comes out as -90, and adding
      // 360 before the remainder turns it into 270.
      bearings.push_back((RoundToInt(glm::degrees(std::atan2(direction.x, direction.z))) + 360) % 360);
    }
    return bearings;
  }

  int shootersPlaced = 0;
};

TEST_F(Shooters, EachKindAimsInItsOwnWay) {
  struct Case {
    std::string kind;
    int count;
    std::vector<int> bearings;
    std::string fields;
  };
  // Four shots in a circle lie 360 / 4 = 90 degrees apart. In the case with two waves, the second
  // pair is turned 45 degrees from the first: 90 and 270, then 135 and 315. The fan of three
  // spreads 30 degrees to either side of the hero, and a single shot goes down its middle. The
  // directional shooter fires one shot even with a count of 0.
  const Case cases[] = {
      {"CircleProjectilesShooter", 4, {0, 90, 180, 270}},
      {"CircleProjectilesShooter", 0, {}},
      {"CircleProjectilesShooter",
       2,
       {90, 270, 135, 315},
       "wavesAmount: 2\n  rotateWhileShooting: true\n  anglesPerWave: 45"},
      {"CircularAngleProjectilesShooter", 3, {330, 0, 30}},
      {"CircularAngleProjectilesShooter", 1, {0}},
      {"IntoAttackableProjectilesShooter", 2, {0, 0}},
      {"DirectionalProjectileShooter", 0, {270}},
      {"LeftRightProjectileShooter", 2, {270, 270}},
  };
  StartRun();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    ProjectilesShooter& shooter = Place(each.kind, each.count, each.fields);
    Step(5);
    EXPECT_THAT(GetBearings(), testing::UnorderedElementsAreArray(each.bearings));

    // Its shots outlive it, and must still find their pool.
    shooter.GetObject().Destroy();
    // The next case must find only its own shots in flight.
    ASSERT_TRUE(RunUntil([] { return GetFlyingProjectiles().empty(); }));
  }
  const auto star = Content::LoadTemplate("templates/projectiles/star")->GetComponent<ProjectileBase>();
  // The cases fire 17 shots in all but never have more than 4 in flight at once, so reuse keeps
  // the number created at 4.
  EXPECT_EQ(MainFactory::Instance()->GetSpawnedPrefabProductsAmount(star), 4);
}

TEST_F(Shooters, APauseKeepsTheCooldownAndSwitchingOffEndsAVolley) {
  StartRun();
  ProjectilesShooter& shooter = Place(
      "CircleProjectilesShooter", 1, "autoShooting: false\n  waitAfterShooting: true\n  waitAfterShootingDuration: 99");
  Step();
  shooter.TryShoot();
  // 49.6 and 0.3 seconds of play make 49.9 of the 50 of the cooldown, and the next 0.2 complete
  // it. Had the 10 paused seconds counted, the shooter would have been ready too early.
  RunFor(49.6);
  Pauser::Instance().PauseRequest(true);
  RunFor(10);
  Pauser::Instance().PauseRequest(false);
  RunFor(0.3);
  EXPECT_FALSE(shooter.CanShoot());
  RunFor(0.2);
  EXPECT_TRUE(shooter.CanShoot());

  // The wait of 99 seconds after the shot still belongs to the volley, so the shooter counts as
  // shooting although its cooldown is over.
  EXPECT_TRUE(shooter.IsShooting());
  shooter.GetObject().SetActive(false);
  EXPECT_FALSE(shooter.IsShooting());
}

TEST_F(Shooters, OneWithoutSettingsComplainsOnce) {
  WriteContent("templates/empty", "DirectionalProjectileShooter: {autoInitialize: true}");
  StartRun();
  Clone(Content::LoadTemplate("templates/empty"));
  RunFor(1);
  EXPECT_EQ(CountLogged("projectiles shooter settings not found"), 1);
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
