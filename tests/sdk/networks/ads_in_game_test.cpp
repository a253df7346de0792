/*
 * Plays adverts from the game's lobby with the shipped configuration. Rewarded ads must come from
 * three networks in turn, silence the game and pay once each, and the panel, banner and playable
 * formats must open as well.
 */
#include "engine/audio/audio_events.h"
#include "game/framework/prices/ads_manager.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/networks/house_ads/quor_ads.h"
#include "tests/game/run/ui/screens_test.h"

namespace Prototypes {
namespace {

using engine::AudioEvents;
using sdk::AdLocation;
using sdk::AdServices;

class AdsInGame : public ScreensTest {
 protected:
  AdsInGame() { EnterLobby(StageType::Outskirts); }
};

TEST_F(AdsInGame, EachNetworkRewardsInItsTurnWhileTheGameIsSilent) {
  int rewards = 0;
  // The order is part of the check, as every pass expects the next network's name on the screen.
  for (const char* network : {"House Ads", "Ad Exchange", "Family Ads"}) {
    ASSERT_TRUE(RunUntil([] { return AdsManager::IsAdsAvailable(); }));
    AdsManager::ShowAds(AdsType::RewardedAd, {this, [&](bool _watched) { rewards += _watched; }});
    See(network);
    EXPECT_TRUE(AudioEvents::IsSuspended());

    // A minimised video waits for its viewer.
    Minimise();
    // Far longer than the wait for the reward, so seeing "Reward in 4" afterwards proves that the
    // countdown stood still.
    RunFor(8);
    Restore();
    See("Reward in 4");
    ASSERT_TRUE(RunUntil([] { return !AudioEvents::IsSuspended(); }));
  }
  EXPECT_EQ(rewards, 3);
}

TEST_F(AdsInGame, TheShippedConfigurationHasTheOtherFormatsToo) {
  AdServices::SetAdLoadPreferences({});
  ASSERT_TRUE(RunUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_SCENE_BANNER); }, 30));
  AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
  AdServices::ShowAd(AdLocation::KEYWORD_SCENE_BANNER);
  Tap("PanelAd");
  Tap("BannerAd");
  Shot("ads/panel_and_banner.png");

  sdk::QuorAds::instance->ShowCachedPlayable();
  Tap("Balloon");
  Tap("Learn more");
  // The tap on "Learn more" must not count as progress: only the balloon did, which leaves two.
  See("2 to go");
  Shot("ads/playable.png");
  Tap("CloseAd");
}

}  // namespace
}  // namespace Prototypes
