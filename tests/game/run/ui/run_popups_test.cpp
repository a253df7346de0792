/*
 * Checks the popups of a run: level up, pause, revival, results and lucky spin. The tests enter a
 * real run and open a popup through the UI manager, or make the run open it, then tap it as a
 * player would and compare what its callbacks report. A recurring rule is that one showing gives
 * one outcome, so several tests tap twice in the same place. Timing matters as well, since popups
 * build up in steps and take input only from a certain point.
 */
#include <map>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/player/player.h"
#include "game/framework/core/pauser.h"
#include "game/framework/prices/ads_manager.h"
#include "game/menu/rewards/ability_reward_data.h"
#include "game/menu/rewards/game_reward.h"
#include "game/menu/roulette/roulette.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/statistics/statistics_manager.h"
#include "game/run/ui/level_up/level_up_popup.h"
#include "game/run/ui/level_up/star_controller.h"
#include "game/run/ui/lucky_spin_popup.h"
#include "game/run/ui/results_popup.h"
#include "game/run/ui/revival_popup.h"
#include "game/run/ui/ui_manager.h"
#include "tests/game/run/ui/screens_test.h"
#include "tests/support/scripted_ad_network.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// The tests compare these pointers with the ones popups hand back, so they count on one path
// giving the same object at each load.
std::shared_ptr<AbilityData> Ability(const std::string& _name) {
  return Content::LoadData<AbilityData>("data/abilities/" + _name);
}

class RunPopupsTest : public ScreensTest {
 protected:
  static UIManager& Ui() { return *GameplayManager::Instance()->GetUiManager(); }
  static Player& Hero() { return *GameplayManager::Instance()->GetPlayer(); }

  // `_amount` is how many levels the chosen ability would gain. Each report is appended to
  // `chosen`, so a doubled one would show in its size.
  void OfferLevelUp(int _level, std::vector<AbilityActivationInfo> _abilities, int _amount = 1) {
    LevelUpPopup::Settings offer;
    offer.NextPlayerLevel = _level;
    offer.Abilities = std::move(_abilities);
    offer.AbilityLevelUpAmount = _amount;
    offer.OnAbilitySelected = {this,
                               [this](const std::shared_ptr<AbilityData>& _ability) { chosen.push_back(_ability); }};
    Ui().ShowLevelUpPopup(offer);
  }

  // One letter to a star: steady, blinking or empty.
  std::string ReadStars(int _card) {
    // A blinking star differs from a steady one only in colour, so it must not be read while it is
    // pure white.
    Step(5);
    std::string stars;
    const auto row = FindObject("Cards").GetComponentsInChildren<StarController>().at(_card);
    for (const auto& star : row->GetComponentsInChildren<Image>()) {
      stars += star->GetSprite() == Sprite::Load("art/ui/icons/star_empty") ? '.'
               : star->GetColor() == Color::WHITE                           ? 'S'
                                                                            : 'b';
    }
    return stars;
  }

  // Pauses the run before the popup opens and keeps its answer in `won`.
  void SpinFor(RewardList _pool) {
    LuckySpinPopup::LuckySpinPopupSettings spin;
    spin.RewardsPool = std::move(_pool);
    spin.OnRewardsSelected = {this, [this](const RewardList& _rewards) { won = _rewards; }};
    GameplayManager::Instance()->PauseGame("AbilitiesLuckySpin");
    Ui().ShowLuckySpinPopup(spin);
  }

  AbilityList chosen;
  // Empty until the popup reports, which tells "no answer yet" apart from an answer with no
  // rewards.
  std::optional<RewardList> won;
};

TEST_F(RunPopupsTest, LevelUpShowsStarsAndReportsOneChoice) {
  EnterRun();
  OfferLevelUp(7, {{Ability("armor"), 2}, {Ability("star"), 0}, {Ability("health"), 4}});
  // Offered while the first popup is open, and ignored: level 7 stays on show.
  OfferLevelUp(8, {{Ability("rune"), 0}});
  RunFor(0.5);
  See("Level 7 in this adventure!");
  // The armor is at level 2 and would gain one: two steady stars, one blinking and two empty.
  EXPECT_EQ(ReadStars(0), "SSb..");
  EXPECT_EQ(ReadStars(2), "SSSSb");
  ShotInEveryShape("level_up");

  // Found while the card is still there, because the tap comes after the key has made the choice.
  // That late tap must not add a second one.
  const Vec2 firstCard = *FindTapPoint("Acorn Shield");
  HoldKey(Key::Digit2);
  Tap(firstCard);
  EXPECT_EQ(chosen, AbilityList{Ability("star")});

  // Before the last one has gone, with fewer cards, and with more levels than are left.
  OfferLevelUp(8, {{Ability("armor"), 3}, {Ability("rune"), 0}}, 3);
  RunFor(0.5);
  // Level 3 plus three would be 6, but a card has five stars, so only two blink.
  EXPECT_EQ(ReadStars(0), "SSSbb");
  // There are two cards now, so the key for a third chooses nothing.
  HoldKey(Key::Digit3);
  EXPECT_EQ(chosen.size(), 1u);
  Tap("Acorn Shield");
  EXPECT_EQ(chosen.back(), Ability("armor"));
  NotSee("Choose a power");
}

TEST_F(RunPopupsTest, PauseListsTheAbilitiesByType) {
  EnterRun();
  for (const char* name : {"rune", "armor", "orbit"})
    GameplayManager::GetAbilitiesController()->ActivateAbility(Ability(name));
  Tap("PauseButton");
  RunFor(0.5);
  const auto countIcons = [&](const char* _bar) {
    return std::ranges::count(FindObject("PausePopup")
                                  .GetTransform()
                                  .FindChild(std::string("Graphic/Dialog/Content/") + _bar)
                                  ->GetComponentsInChildren<Image>(),
                              "Icon", &Image::GetName);
  };
  // Four icons for the three abilities activated here: the lists take in one that the test did not
  // activate itself.
  EXPECT_EQ(countIcons("Weapons"), 3);
  EXPECT_EQ(countIcons("Charms"), 1);
  ShotInEveryShape("pause");
}

// The popup is shown three times, and each showing must add exactly one word: the first runs out
// of time, the second is tapped on "Revive" and the third on "No thanks".
TEST_F(RunPopupsTest, RevivalReportsOneOutcomeToAShow) {
  EnterRun();
  std::string outcomes;
  RevivalPopupSettings offer;
  offer.CountDownTime = 5;
  offer.WatchAdClicked = {this, [&] { outcomes += "ad "; }};
  offer.ExitClicked = {this, [&] { outcomes += "exit "; }};
  offer.CountDownOver = {this, [&] { outcomes += "over "; }};
  GameplayManager::Instance()->PauseGame("Player Dead");

  const Label& countdown = Find<Label>("Countdown");
  Ui().ShowRevivalPopup(offer);
  EXPECT_EQ(countdown.GetText(), "5");
  RunFor(4.7);
  // Whole seconds are cut, not rounded up: 5 - 4.7 = 0.3 s left reads "0" while the time is not
  // over yet.
  EXPECT_EQ(countdown.GetText(), "0");
  EXPECT_EQ(outcomes, "");
  RunFor(1);

  for (const char* button : {"Revive", "No thanks"}) {
    Ui().ShowRevivalPopup(offer);
    RunFor(0.5);
    const Vec2 place = *FindTapPoint(button);
    Tap(place);
    Tap(place);
    // Longer than the 5 s countdown, so a countdown that went on after the tap would add another
    // "over".
    RunFor(6);
  }
  EXPECT_EQ(outcomes, "over ad exit ");
}

TEST_F(RunPopupsTest, AnAdRevivesTheHeroAndTheLastFallEndsTheRun) {
  ScriptedAdNetwork* network = nullptr;
  // The network is registered before the menu opens, so that it is in place when the game first
  // looks for ads.
  EnterRun(StageType::Desert, [&] { network = &ScriptedAdNetwork::Register(); });
  ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }, 20));
  Hero().OnHit({.DamageAmount = 100000});
  See("Ouch!");
  RunFor(0.5);
  ShotInEveryShape("revival");
  Tap("Revive");
  ASSERT_TRUE(RunUntil([] { return Hero().IsAlive() && !Pauser::Instance().IsGamePaused(); }));
  EXPECT_EQ(network->shows, 1);

  RunFor(3);
  // The second fall is left untapped and ends the run. It collected nothing, so the heading above
  // the rewards is missing too.
  Hero().OnHit({.DamageAmount = 100000});
  See("Game over", 15);
  RunFor(1);
  EXPECT_FALSE(IsShown("You collected"));
  EXPECT_FALSE(IsShown("Victory!"));
  ShotInEveryShape("loss");
}

TEST_F(RunPopupsTest, ResultsTakeATapOnlyOnceEverythingHasAppeared) {
  EnterRun();
  int continued = 0;
  ResultsPopup::Settings results;
  results.OnContinueClicked = {this, [&] { ++continued; }};
  for (const auto type :
       {CurrencyType::Coins, CurrencyType::Premium, CurrencyType::Blueprint_Boots, CurrencyType::Blueprint_Armor}) {
    // Four currencies here and three items of equipment below make the seven rewards that the
    // timing further down counts on.
    results.CollectedRewards.push_back(GameReward::CurrencyRewardSettings{type, 1250}.GiveReward());
  }
  for (const auto rarity : {Equipment::Rarity::Common, Equipment::Rarity::Rare, Equipment::Rarity::Epic}) {
    const auto item = Content::LoadData<Equipment::ConstantEquipmentData>("data/equipment/items/armor_knight");
    results.CollectedRewards.push_back(EquipmentRewardData::GiveNewItem(*item, rarity));
  }
  GameplayManager::Instance()->PauseGame("Level end");
  Ui().ShowResultsPopup(true, results);

  // A wait, three parts, the heading, seven rewards and the hint, at 0.1 s each.
  RunFor(1.2);
  // The 13 parts need 1.3 s, so a tap after 1.2 s comes too early and must be lost, not kept for
  // later.
  Tap(Vec2(540, 960));
  EXPECT_EQ(continued, 0);
  RunFor(0.5);
  See("Victory!");
  ShotInEveryShape("win");
  Tap(Vec2(540, 700));
  Tap(Vec2(540, 700));
  EXPECT_EQ(continued, 1);
}

// The loss shows a wait, three parts (banner, emblem, words), the heading, one reward and the hint, each 0.1 s. A tap
// whose frame comes before the last wait ends is not taken; the next frame's is.
TEST_F(RunPopupsTest, TheLossTakesATapOnTheFrameItsLastPartHasPoppedIn) {
  EnterRun();
  int continued = 0;
  ResultsPopup::Settings results;
  results.OnContinueClicked = {this, [&] { ++continued; }};
  results.CollectedRewards.push_back(GameReward::CurrencyRewardSettings{CurrencyType::Coins, 40}.GiveReward());
  GameplayManager::Instance()->PauseGame("Level end");
  Ui().ShowResultsPopup(false, results);
  const Duration shown = Time::Now();

  // Down and up go into one frame, so the test knows exactly which frame the tap belongs to.
  const auto tapInNextFrame = [&] {
    Input::Push(PointerInput{PointerInput::Action::Down, Vec2(540, 700)});
    Input::Push(PointerInput{PointerInput::Action::Up, Vec2(540, 700)});
    Step();
  };
  // Seven parts of 0.1 s take 0.7 s, or 42 frames at 60 a second. After 41 of them the next tap
  // falls on the frame in which the last wait ends.
  Step(41);
  tapInNextFrame();
  EXPECT_EQ(Time::Now() - shown, Duration(0.7)) << "the frame in which the last wait ends";
  EXPECT_EQ(continued, 0);
  tapInNextFrame();
  EXPECT_EQ(continued, 1);
}

TEST_F(RunPopupsTest, LuckySpinGivesWhatLiesUnderTheNeedle) {
  EnterRun();
  RewardList pool;
  for (const char* name : {"star", "armor", "orbit"})
    pool.push_back(std::make_shared<AbilityRewardData>(Ability(name)));
  SpinFor(pool);
  RunFor(0.8);
  const Object& hand = FindObject("LuckySpinPopup").GetTransform().FindChild("Graphic/Hand")->GetObject();
  EXPECT_TRUE(hand.IsActive());
  ShotInEveryShape("lucky_spin");

  const RoulettePockets pockets = FindObject("Wheel").GetComponentsInChildren<RoulettePocket>();
  ASSERT_EQ(pockets.size(), 16u);
  // The pool is dealt out in turn over both rings: pocket 3 gets the first reward again, and
  // pocket 8, where the second ring starts, gets the third, as 8 % 3 = 2.
  for (size_t i = 0; i < pockets.size(); ++i) EXPECT_EQ(pockets[i]->GetRewardData(), pool[i % 3]) << i;

  Tap("Spin!");
  EXPECT_FALSE(hand.IsActive());
  Tap("Stop");
  EXPECT_FALSE(Find<Button>("Stop").IsInteractable());
  Logged("ALL RINGS Stopped Spinning", 3);
  RunFor(0.25);
  Shot("lucky_spin_stopped.png");

  See("Rewards");
  // Each ring has eight pockets, from `_first` on. The one under the needle is the one whose up
  // vector points highest.
  const auto atTheTop = [&](size_t _first) {
    const auto height = [](const Ref<RoulettePocket>& _pocket) { return _pocket->GetTransform().GetUp().y; };
    return std::ranges::max(std::span(pockets).subspan(_first, 8), {}, height)->GetRewardData();
  };
  RunFor(1);
  // The rewards are on show by now, but the opener hears of them only when they are collected.
  EXPECT_FALSE(won);
  Tap("Collect");
  // The order counts: the ring of the later pockets comes first.
  EXPECT_EQ(won, (RewardList{atTheTop(8), atTheTop(0)}));
}

// An empty pool shows no popup but still reports an empty list. Without that report the opener,
// which has paused the run, would wait for good.
TEST_F(RunPopupsTest, LuckySpinWithoutRewardsLetsItsOpenerGoOn) {
  EnterRun();
  SpinFor({});
  RunFor(0.5);
  EXPECT_EQ(won, RewardList{});
  EXPECT_FALSE(IsShown("Lucky spin"));
  EXPECT_EQ(CountLogged("Roulette has no rewards"), 1);
}

}  // namespace

}  // namespace Prototypes::Duvodoved::Gameplay
