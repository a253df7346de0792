/*
 * Checks what level-ups, a resumed run and death do to the pause, the owned abilities and the
 * hero's health. The level-up tests start a run, bring in experience or a saved record, and read
 * the results back from the game's shared instances. The revival tests build on a fixture that has
 * already killed the hero once, so each begins at the offer and varies only what the ad does.
 */
#include "game/combat/experience/experience_controller.h"
#include "game/combat/health/character_health.h"
#include "game/combat/player/gameplay_player_manager.h"
#include "game/framework/core/pauser.h"
#include "game/framework/prices/ads_manager.h"
#include "game/framework/save/save_manager.h"
#include "game/run/resume/stage_progress_saver.h"
#include "tests/game/combat/hero/hero_test.h"
#include "tests/support/scripted_ad_network.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

bool IsPaused() { return Pauser::Instance().IsGamePaused(); }

using LevelUps = HeroTest;

TEST_F(LevelUps, PauseTheRunUntilAnAbilityIsChosen) {
  StartRun();
  ExperienceController::Instance()->SpawnExperience(5, {1, 0, 0}, hero);
  See("Level 2 in this adventure!");
  RunFor(1);
  EXPECT_TRUE(IsPaused());

  HoldKey(DigitKey(1));
  ASSERT_TRUE(RunUntil([] { return !IsPaused(); }));
  // Summed over the owned abilities, so the total is 2 whether the choice added a new one or
  // raised one already owned.
  int activations = 0;
  for (const ActiveAbility& owned : abilities->GetCurrentAbilities()) activations += owned.ActivationsCount;
  EXPECT_EQ(activations, 2);
  hero->OnHit({.DamageAmount = 10});
  EXPECT_EQ(GetHealth().GetCurrentHealth(), 100);
}

TEST_F(LevelUps, PassWhenThereIsNothingLeftToLearn) {
  StartRun();
  for (const char* ability : {"star", "blade", "orbit", "aura", "armor", "health", "pickup_range"}) Give(ability, 5);
  HoldKey(Key::Equals);
  Logged("The player leveled up, but there are not enough abilities to choose from.");
  EXPECT_FALSE(IsPaused());
}

TEST_F(LevelUps, ComeBackWithAResumedRunEvenIfOneAbilityIsGone) {
  StartRun({}, [] {
    const StageProgressData record{.ActiveAbilities = {{"star", 3}, {"retired", 4}, {"armor", 2}}};
    SaveManager::SetClassAsJson(StageProgressSaver::SAVE_KEY, record);
  });
  EXPECT_EQ(CountLogged("Ability data not found for identifier: retired"), 1);
  // Star 3 and armor 2 make level 5; counting the 4 of the unknown ability would make 9.
  EXPECT_EQ(ExperienceController::Instance()->GetCurrentLevel(), 5);
  EXPECT_FALSE(IsPaused());

  StageProgressData saved;
  // Only restored abilities are written out again, so the unknown entry does not reach the next
  // record.
  Find<GameplayPlayerManager>("Hero").SetProgressSave(saved);
  using testing::FieldsAre;
  EXPECT_THAT(saved.ActiveAbilities, testing::ElementsAre(FieldsAre("star", 3), FieldsAre("armor", 2)));
}

class Revival : public HeroTest {
 protected:
  void SetUp() override {
    // Set before StartRun, since the network is registered from this callback and `ads` stays null
    // until it has run.
    prepareLaunch = [this] { ads = &ScriptedAdNetwork::Register(); };
    StartRun();
    Find<GameplayPlayerManager>("Hero").PlayerDead.Add(this, [this] { ++finalDeaths; });
    // The fall waits for an ad, so every test starts with one ready to show.
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }, 60));
    Fall();
  }

  void Fall() { hero->OnHit({.DamageAmount = 1000}); }

  void ExpectTheRunLost() {
    RunFor(12);
    EXPECT_EQ(finalDeaths, 1);
    EXPECT_TRUE(IsPaused());
  }

  ScriptedAdNetwork* ads = nullptr;
  int finalDeaths = 0;
};

TEST_F(Revival, AnAdBuysOneMoreLife) {
  Tap("Revive");
  ASSERT_TRUE(RunUntil([] { return !IsPaused(); }));
  EXPECT_EQ(GetHealth().GetCurrentHealth(), 100);
  RunFor(2);
  // An ad is ready again, so a missing second offer cannot be blamed on the lack of one.
  ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }, 60));
  EXPECT_EQ(finalDeaths, 0);

  Fall();
  RunFor(2);
  EXPECT_EQ(finalDeaths, 1) << "there is no second offer";
}

TEST_F(Revival, ASkippedAdEndsTheRun) {
  ads->show = ScriptedAdNetwork::Show::IsSkipped;
  Tap("Revive");
  ExpectTheRunLost();
}

TEST_F(Revival, AnAdThatWillNotShowEndsTheRunOnce) {
  ads->show = ScriptedAdNetwork::Show::Refuses;
  Tap("Revive");
  ExpectTheRunLost();
}

TEST_F(Revival, TheOfferRunsOut) {
  See("Ouch!");
  ExpectTheRunLost();
}

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
