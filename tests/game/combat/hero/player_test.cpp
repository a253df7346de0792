/*
 * Plays the hero through short runs and checks walking, death and revival, blinking, target
 * choice, the portrait and the collecting of experience. Most tests drive the hero by keys or
 * direct hits, let a measured time pass and compare positions, health or shaders with numbers
 * worked out from speed and time. The gem tests replace the experience settings before the run
 * starts and record each report in one list, so the order of reports is checked along with their
 * values.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/set_main_character_image.h"
#include "game/combat/shooters/attackable_detectors.h"
#include "game/combat/stats/player_manager.h"
#include "game/framework/core/pauser.h"
#include "tests/game/combat/hero/hero_test.h"
#include "tests/game/combat/stretches.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

using testing::ElementsAre;

using Hero = HeroTest;

TEST_F(Hero, WalksAtOneSpeedAndFacesTheLastSideways) {
  StartRun();
  Step(5);
  const Transform& facing = FindObject("Facing").GetTransform();
  HoldKey(Key::Left, 1);
  HoldKey(Key::Up, 0.6);
  RunFor(0.5);

  // At 5 units a second, one second to the left ends at x -5 and 0.6 seconds up end at z 3.
  EXPECT_NEAR(hero->GetTransform().GetPosition().x, -5, 0.2);
  EXPECT_NEAR(hero->GetTransform().GetPosition().z, 3, 0.2);
  EXPECT_EQ(hero->GetMoveDir(), Vec3(0));
  EXPECT_GT(hero->GetLastMoveDir().z, 0);
  EXPECT_LT(hero->GetLastHorizontalMoveDir(), 0);
  // The picture has a positive x scale when the hero faces left and a negative one when facing
  // right; walking up in between leaves it as it was.
  EXPECT_GT(facing.GetLocalScale().x, 0);

  // However little the stick is pushed.
  Drag({540, 500}, {600, 500}, 0.5);
  EXPECT_NEAR(glm::length(hero->GetLastMoveDir()), 5, 0.001);
  EXPECT_LT(facing.GetLocalScale().x, 0);

  Pauser::Instance().PauseRequest(true);
  // A few frames pass before the position is read, so that only movement made during the pause can
  // change it.
  Step(3);
  const Vec3 paused = hero->GetTransform().GetPosition();
  HoldKey(Key::Down, 1);
  EXPECT_EQ(hero->GetTransform().GetPosition(), paused);
}

TEST_F(Hero, DiesOnceAndStandsUpAgainInvincible) {
  StartRun();
  int deaths = 0;
  hero->OnDead.Add(this, [&] { ++deaths; });
  const Transform& character = FindObject("Character").GetTransform();
  // Three hits of 60 against 100 health: the second one kills, and the third must not report
  // another death.
  for (int i = 0; i < 3; ++i) hero->OnHit({.DamageAmount = 60});
  RunFor(hero->GetDeathAnimationTime());
  EXPECT_EQ(deaths, 1);
  EXPECT_NEAR(ToEuler(character.GetRotation()).y, 270, 0.1);
  EXPECT_FALSE(FindObject("PlayerHealthBar").IsActive());

  hero->RevivePlayer();
  EXPECT_EQ(character.GetPosition(), hero->GetTransform().GetPosition());
  EXPECT_EQ(character.GetForward(), FORWARD);
  // The hit of 30 comes 0.9 seconds after the revival and is ignored; the hit of 10 comes at 1.1
  // seconds and counts, which leaves 90.
  RunFor(0.9);
  hero->OnHit({.DamageAmount = 30});
  RunFor(0.2);
  hero->OnHit({.DamageAmount = 10});
  EXPECT_EQ(GetHealth().GetCurrentHealth(), 90);
}

TEST_F(Hero, BlinksWhileInvincibleAndUnderHits) {
  StartRun();
  const SpriteRenderer& picture = *FindObject("Facing").GetComponentInChildren<SpriteRenderer>();
  Step();
  // Steps one frame at a time and notes for each whether the picture was drawn white. With `_hit`
  // set, the hero is struck before every frame, so the blinking has to hold its rhythm under
  // constant damage.
  const auto sample = [&](double _seconds, bool _hit) {
    std::vector<bool> white;
    for (double time = 0; time < _seconds; time += Time::Delta()) {
      if (_hit) hero->OnHit({.DamageAmount = 1});
      Step();
      white.push_back(picture.GetShader() == Shader::Flash);
    }
    return white;
  };
  // At 60 frames a second, a tenth of a second is six or seven frames.
  const auto expectBlinks = [](const std::vector<bool>& _white, size_t _least) {
    EXPECT_GE(Stretches(_white).size(), _least);
    for (const int frames : Stretches(_white)) EXPECT_LE(frames, 7);
    for (const int frames : Stretches(_white, false)) EXPECT_GE(frames, 5);
  };

  hero->MakeInvincible(1);
  // The sample outlasts the one second of invincibility by 0.2 seconds, so the picture has to be
  // back to its standard shader at the end.
  expectBlinks(sample(1.2, false), 4);
  EXPECT_EQ(picture.GetShader(), Shader::Standard);
  // About 60 hits of 1 in a second stay below the hero's 100 health, so death does not cut the
  // sample short.
  expectBlinks(sample(1, true), 4);
}

TEST_F(Hero, TheWeaponsKeepTheirTargetAWhileItLivesAndStaysPut) {
  StartRun();
  hero->DisableAbilities();  // Nobody else asks, so every answer below is this test's.
  Enemy& first = PlaceDummy({3, 0, 0});
  Enemy& second = PlaceDummy({6, 0, 0});
  Step();
  ClosestEnemyDetector& detector = *hero->GetClosestEnemyDetector();
  const auto target = [&detector] { return detector.TryGetAttackable().Get(); };
  ASSERT_EQ(target(), &first);

  second.GetTransform().SetPosition({2, 0, 0});
  // From 3 to 3.5 is half a unit, so the first enemy is kept although the second now stands
  // closer, at 2. The next move, to 4.5, is 1.5 units from where it was picked.
  first.GetTransform().SetPosition({3.5f, 0, 0});
  EXPECT_EQ(target(), &first) << "moved less than a unit, so kept";
  first.GetTransform().SetPosition({4.5f, 0, 0});
  EXPECT_EQ(target(), &second) << "moved too far, so sought anew";
  first.GetTransform().SetPosition({1, 0, 0});
  EXPECT_EQ(target(), &second) << "kept, though no longer the closest";
  // Long enough for the interval to end, and for the grid to find both where they were put.
  RunFor(3 * PlayerManager::GetSettings().GetEnemyDetectionInterval());
  EXPECT_EQ(target(), &first) << "sought anew once the interval is over";

  // The first enemy is the closest when it dies, so only its death can turn the choice to the
  // second, at distance 2.
  first.KillEnemy();
  Step(2);
  EXPECT_EQ(target(), &second) << "a dead target is not kept";
}

TEST_F(Hero, ThePortraitGoesOnASpriteOrAnImage) {
  StartRun();
  Object& world = Object::Create("World");
  Object& screen = Object::CreateUi("Screen");
  const SpriteRenderer& renderer = world.AddComponent<SpriteRenderer>();
  const Image& image = screen.AddComponent<Image>();
  // The bare object has neither a sprite renderer nor an image, so it alone accounts for the one
  // logged message.
  for (Object* each : {&world, &screen, &Object::Create("Bare")}) each->AddComponent<SetMainCharacterImage>();
  Step();
  EXPECT_EQ(renderer.GetSprite(), Sprite::Load("art/hero/portrait"));
  EXPECT_EQ(image.GetSprite(), Sprite::Load("art/hero/portrait"));
  EXPECT_EQ(CountLogged("Can't set main character image"), 1);
}

class Gems : public HeroTest {
 protected:
  void SetUp() override {
    // Written before StartRun so that the run starts with these settings. The requirement is 10 at
    // first and grows by 5 with each level: 15, 20, 25.
    WriteContent("data/hero/experience", R"(
type: ExperienceSettings
experiencePrefab: templates/hero/gem
levelUpSettings: [{MinLevel: 1, MaxLevel: 10, ExperienceIncreaseInterval: 5}])");
    StartRun();
    // Nobody stops the run to choose.
    ExperienceController::OnLevelUpDetected.Clear();
    // Both events feed the same list, so a test also sees that the new amount is reported before
    // the level.
    ExperienceController::OnLevelUpDetected.Add(
        this, [this](int _level) { heard.push_back(fmt::format("level {}", _level)); });
    ExperienceController::OnExperienceChanged.Add(
        this, [this](int _collected, int _required) { heard.push_back(fmt::format("{}/{}", _collected, _required)); });
  }

  void Drop(int _worth, float _distance) {
    ExperienceController::Instance()->SpawnExperience(_worth, {_distance, 0, 0}, hero);
  }

  std::vector<std::string> heard;
};

// The gem worth 0 reports nothing. 9 and 5 make 14 of 10; the new requirement of 15 is taken off
// and the rest stops at 0. 90 of 15 becomes 90 - 20 = 70 of 20, and although 70 would pay for
// further levels, one gem gives just one. The key then adds level 4 with an empty bar.
TEST_F(Gems, OneGemGivesOneLevelAndTheNewRequirementIsTakenOff) {
  for (const int worth : {0, 9, 5, 90}) {
    Drop(worth, 1.5f);
    RunFor(1);
  }
  HoldKey(Key::Equals);
  EXPECT_THAT(heard, ElementsAre("9/10", "14/10", "0/15", "level 2", "90/15", "70/20", "level 3", "0/25", "level 4"));
}

TEST_F(Gems, WaitOutAPauseAndAreCountedOnceWhenPulledIn) {
  Pauser::Instance().PauseRequest(true);
  Drop(1, 1);
  RunFor(1);
  EXPECT_THAT(heard, testing::IsEmpty());
  Pauser::Instance().PauseRequest(false);
  RunFor(1);

  // With so short a reach the fast flight arrives first, and the hero then walks over where it ended.
  hero->IncreasePickupRange(0.01f - hero->GetPickupDistance());
  Drop(2, 8.3f);
  ExperienceController::Instance()->CollectAll();
  RunFor(1);
  // The wider reach now covers the place where the gem ended. Counted a second time, its 2 would
  // turn 3/10 into 5/10.
  hero->IncreasePickupRange(2);
  RunFor(1);
  EXPECT_THAT(heard, ElementsAre("1/10", "3/10"));
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
