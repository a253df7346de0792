/*
 * Checks how a kingdom house makes goods over time, and how they are collected, doubled by an ad
 * and announced by a badge. The amount is worked out from a saved start time, so tests move the
 * clock or rewrite that time instead of waiting for hours. `OpenMarket` sets the rate and the cap
 * and opens the kingdom, and `Amount` reads what has gathered so far.
 */
#include "game/meta/kingdom/generators/kingdom_generator_house.h"
#include "game/meta/notifications/kingdom_triggers.h"
#include "platform/time/clock.h"
#include "tests/game/meta/kingdom/kingdom_test.h"
#include "tests/support/scripted_ad_network.h"

namespace Prototypes::Kingdom {
namespace {

using enum HouseName;
using platform::Clock;
using platform::TimeSpan;

// The market's one generator is replaced by one with the test's own numbers.
class GeneratorsTest : public KingdomTest {
 protected:
  static constexpr const char* START = "test_save_key";

  void OpenMarket(
      std::string_view _rate, int _cap, Save _save = {}, const std::function<void()>& _prepare = [] {}) {
    // Written before the game is launched, so that the house loads these numbers. The doubled
    // braces are how fmt writes a single one.
    WriteContent("data/kingdom/generators/food_market_coins",
                 fmt::format("{{type: CurrencyGenerator, uniqueIdentifier: test, restoredHouseRequired: FoodMarket, "
                             "currencyType: Coins, amountPerMinute: {}, maxProductsAmount: {}}}",
                             _rate, _cap));
    // `insert` keeps a state the caller has already given, which lets a test start with a house
    // that is not yet restored.
    _save.insert({StateOf(FoodMarket), "2"});
    OpenMenu(_save, _prepare);
    Tap("KingdomTabButton");
    RunFor(0.5);
  }

  static ProductsGeneratorsController& Generators(HouseName _name = FoodMarket) {
    // Casting to a reference throws if the house makes no goods, so a wrong name fails at once.
    return dynamic_cast<KingdomGeneratorHouse&>(House(_name)).GetGeneratorsController();
  }

  // Needs at least one product in the list; `at` throws when there is none.
  static int Amount() { return Generators().GetGeneratedProducts().at(0).ProductAmount; }

  // The clock is put on a whole second, which is all that the save keeps.
  static void StartSecondsAgo(double _seconds) {
    Clock::SetUtcNow(platform::DateTime(2025, 6, 2, 15));
    SaveManager::SetDateTime(START, Clock::LocalNow().AddSeconds(-_seconds));
  }
};

TEST_F(GeneratorsTest, WholeMinutesCountUpToTheCap) {
  OpenMarket("1.5", 100);
  // Only whole minutes count, and the product is rounded down: 179 s is 2 minutes and gives 3, 180
  // s gives 4.5 and so 4. 4020 s is 67 minutes, whose 100.5 is cut to the cap, and about 1,900
  // years stay there too.
  const std::pair<double, int> cases[] = {{0, 0}, {59, 0}, {60, 1}, {179, 3}, {180, 4}, {4020, 100}, {6e10, 100}};
  for (const auto& [seconds, amount] : cases) {
    StartSecondsAgo(seconds);
    EXPECT_EQ(Amount(), amount) << seconds;
    EXPECT_TRUE(SaveManager::HasKey(START)) << seconds;
  }
  // 16 minutes give 24 of 100, which leaves 76 to make at 1.5 a minute.
  StartSecondsAgo(16 * 60);
  EXPECT_FLOAT_EQ(Generators().GetGeneratorsOverallCompletionPercentage(), 0.24f);
  EXPECT_FLOAT_EQ(Generators().GetMinutesUntilGeneraionCompleted(), 76 / 1.5f);
}

TEST_F(GeneratorsTest, AnAmountBeyondAnIntIsCapped) {
  // An hour at this rate makes 6e10, far beyond an int, so the cap has to be applied before the
  // number is converted.
  OpenMarket("1e9", 100);
  StartSecondsAgo(3600);
  EXPECT_EQ(Amount(), 100);
}

TEST_F(GeneratorsTest, AnUnreadableStartIsReplacedAndAFutureOneDropped) {
  // The start that can't be read is replaced with the current time, so five minutes later there
  // are five coins.
  OpenMarket("1", 100, {{START, "02.06.2025 kl. 9"}});
  EXPECT_EQ(CountLogged("Failed to parse saved time from SaveManager test"), 1);
  Clock::ShiftCalendar(TimeSpan::FromMinutes(5));
  EXPECT_EQ(Amount(), 5);

  // A start one second ahead gives 0 and is erased. The next request then finds no products at
  // all.
  StartSecondsAgo(-1);
  EXPECT_EQ(Amount(), 0);
  EXPECT_FALSE(SaveManager::HasKey(START));
  EXPECT_TRUE(Generators().GetGeneratedProducts().empty());
}

TEST_F(GeneratorsTest, OneThatMakesNothingIsReportedOnceAndNeverFull) {
  OpenMarket("0", 100);
  // The number is taken first and compared after a second of play, which shows that the message
  // isn't repeated with each update.
  const int reports = CountLogged("test makes nothing");
  EXPECT_GT(reports, 0);
  RunFor(1);
  EXPECT_EQ(CountLogged("test makes nothing"), reports);
  EXPECT_FALSE(HasBadge("FoodMarketHouse"));
}

TEST_F(GeneratorsTest, ARestoredHouseHoldsADaysWork) {
  // The house still has to be paid for, so nothing is being made. Paying uses up the 800 coins,
  // and the house then holds 24 hours of work at once: 1440 minutes at 0.5 make 720, below the cap
  // of 1000.
  OpenMarket("0.5", 1000, {{StateOf(FoodMarket), "1"}, {COINS, "800"}});
  EXPECT_FALSE(Generators().IsAnyGeneratorsWorking());
  Tap("FoodMarketHouse");
  Tap("Pay");
  RunFor(0.5);
  Tap("FoodMarketHouse");
  Hammer("Take", 3);
  EXPECT_EQ(Coins(), 720);
  EXPECT_EQ(CountLogged("request: MainMenu Kingdom GeneratorRewardCollected FoodMarket"), 1);
  EXPECT_FALSE(Generators(Blacksmith).IsAnyGeneratorsWorking());
}

TEST_F(GeneratorsTest, AnAdDoublesOnlyWhenWatched) {
  ScriptedAdNetwork* network = nullptr;
  OpenMarket("1", 100, {}, [&] { network = &ScriptedAdNetwork::Register(); });
  Clock::ShiftCalendar(TimeSpan::FromMinutes(30));
  RunFor(3);
  Tap("FoodMarketHouse");

  // A skipped ad must pay nothing and also leave the 30 gathered coins where they are. The watched
  // one then pays 60 and empties the house.
  network->show = ScriptedAdNetwork::Show::IsSkipped;
  Tap("TakeGoodsTwice");
  RunFor(3);
  EXPECT_EQ(network->shows, 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Amount(), 30);

  network->show = ScriptedAdNetwork::Show::Completes;
  Tap("TakeGoodsTwice");
  Tap("Collect");
  EXPECT_EQ(Coins(), 60);
  EXPECT_EQ(Amount(), 0);
  EXPECT_EQ(CountLogged("request: Monetization Ads KingdomGenerator2XReward_FoodMarket"), 1);
}

TEST_F(GeneratorsTest, TheBadgeComesWhenTheHouseFillsAndGoesWithTheCollection) {
  OpenMarket("10", 10);
  // Ten a minute with a cap of 10 fills the house in one minute: not yet after 55 s, but after 6 s
  // more. Collecting starts a new minute, hence the 61 s below.
  RunFor(55);
  EXPECT_FALSE(HasBadge("FoodMarketHouse"));
  RunFor(6);
  EXPECT_TRUE(HasBadge("FoodMarketHouse"));
  Tap("FoodMarketHouse");
  Tap("Take");
  EXPECT_FALSE(HasBadge("FoodMarketHouse"));
  RunFor(61);
  EXPECT_TRUE(HasBadge("FoodMarketHouse"));
}

TEST_F(GeneratorsTest, ItsBadgeTriggerOnAShopStaysQuiet) {
  // The church is restored but makes no goods, so the trigger has nothing to watch and must log
  // that.
  OpenMenu({{StateOf(Church), "2"}});
  auto& trigger = Object::Create("Stray").AddComponent<Notifications::KingdomGeneratorHouseNotificationTrigger>();
  trigger.OnActivated.Add(this, [] { ADD_FAILURE(); });
  trigger.Init();
  // A change in the wallet after `Init` must not set the trigger off either.
  Wallet::AddCurrency(CurrencyType::Coins, 1);
  Logged("this is not kingom generator house Church");
}

}  // namespace
}  // namespace Prototypes::Kingdom
