/*
 * Checks payments in currency and by watched ads in a lobby that starts with 100 coins. The
 * fixture seeds the save, enters the lobby while registering a scripted ad network, and waits
 * until an ad is available. Pay sends a list of prices to the purchaser and collects the replies
 * in answers, which tests compare with the balance, the shown text and the log.
 */
#include <climits>

#include "engine/audio/audio_events.h"
#include "engine/content/content.h"
#include "game/framework/prices/ads_manager.h"
#include "game/framework/prices/price_button.h"
#include "game/framework/prices/purchaser.h"
#include "game/menu/currency/currency_manager.h"
#include "tests/game/run/ui/screens_test.h"
#include "tests/support/scripted_ad_network.h"

namespace Prototypes {
namespace {

using Currency::CurrencyManager;
using testing::ElementsAre;

const PriceData AD{.PriceType = PriceType::Ads, .adIdentifier = "Probe"};

PriceData Coins(int _amount) { return {.PriceType = PriceType::Currency, .PriceAmount = _amount}; }

class PricesTest : public ScreensTest {
 protected:
  PricesTest() {
    // Seeding comes before the lobby is entered, so that the game starts with this balance.
    playtest::SeedSave(CurrencyManager::GetCurrencySaveKey(CurrencyType::Coins), "100");
    EnterLobby(StageType::Outskirts, [this] { network = &ScriptedAdNetwork::Register(); });
    EXPECT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }, 20));
  }

  void Pay(const std::vector<PriceData>& _prices) {
    Purchaser::TryPurchase(_prices, {this, [this](bool _paid) { answers.push_back(_paid); }});
  }
  static int Balance() { return CurrencyManager::GetBalance(CurrencyType::Coins); }

  ScriptedAdNetwork* network = nullptr;
  std::vector<bool> answers;
};

TEST_F(PricesTest, NothingIsTakenUnlessEveryPriceCanBeMet) {
  const PriceData blueprint{PriceType::Currency, CurrencyType::Blueprint_Boots, 1};
  // The balance covers 30 coins, but the missing blueprint refuses the whole list. The next price,
  // 101, is one coin too many.
  Pay({Coins(30), blueprint});
  Pay({Coins(101)});
  EXPECT_EQ(Balance(), 100);
  EXPECT_EQ(Purchaser::GetUnsuccessfulPurchaseMessage({Coins(30), blueprint}), "Not enough Blueprints");

  // A price equal to the whole balance is accepted, and the default price beside it adds nothing
  // to pay.
  Pay({Coins(100), PriceData{}});
  EXPECT_EQ(Balance(), 0);
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(PricesTest, TheAdComesFirstInSilenceAndCostsNothingWhenClosedEarly) {
  network->show = ScriptedAdNetwork::Show::StaysOpen;
  // The first round closes the ad early and the second watches it to the end.
  for (const bool isWatched : {false, true}) {
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }, 120));
    Pay({Coins(30), AD});
    RunFor(1);
    // The coins are still untouched while the ad is open, so closing it early needs no refund.
    EXPECT_EQ(Balance(), 100);
    EXPECT_TRUE(AudioEvents::IsSuspended());
    network->Close(isWatched);
    RunFor(0.5);
    EXPECT_FALSE(AudioEvents::IsSuspended());
    EXPECT_EQ(IsShown("Watch the ad until the end"), !isWatched);
    RunFor(3);
  }
  EXPECT_EQ(Balance(), 70);
  EXPECT_THAT(answers, ElementsAre(false, true));
  EXPECT_EQ(CountLogged("Track event request: Monetization Ads Probe"), 1);
}

TEST_F(PricesTest, AShowThatIsRefusedStillAnswersOnce) {
  network->show = ScriptedAdNetwork::Show::Refuses;
  Pay({AD});
  // Ten seconds leave time for a second, late answer to show up.
  RunFor(10);
  EXPECT_THAT(answers, ElementsAre(false));
}

// A price button shows no ad price: no amount, and no icon left over from the price before.
TEST_F(PricesTest, APriceButtonShowsNothingForAnAdPrice) {
  PriceButton& button = *Clone(Content::LoadTemplate("templates/ui/buttons/price")).GetComponent<PriceButton>();
  const Label& text = *button.GetTransform().FindChild("Label")->GetComponent<Label>();
  const Object& icon = button.GetTransform().FindChild("Icon")->GetObject();
  button.SetPriceData(Coins(30));
  EXPECT_EQ(text.GetText(), "30");
  EXPECT_TRUE(icon.IsActive());

  button.SetPriceData(AD);
  EXPECT_EQ(text.GetText(), "");
  EXPECT_FALSE(icon.IsActive());
  EXPECT_EQ(CountLogged("PriceButton not supported price type Ads"), 1);
}

TEST_F(PricesTest, TheWalletNeitherWrapsNorGoesIntoDebt) {
  CurrencyManager::AddCurrency(CurrencyType::Coins, INT_MAX);
  EXPECT_EQ(Balance(), INT_MAX);
  See(std::to_string(INT_MAX));
  // The sign of the amount is ignored: removing -7 takes 7 away.
  CurrencyManager::RemoveCurrency(CurrencyType::Coins, -7);
  EXPECT_EQ(Balance(), INT_MAX - 7);
  // INT_MIN has no positive counterpart in an int, so negating it plainly would overflow. The
  // balance has to stop at 0.
  CurrencyManager::RemoveCurrency(CurrencyType::Coins, INT_MIN);
  EXPECT_EQ(Balance(), 0);
}

}  // namespace
}  // namespace Prototypes
