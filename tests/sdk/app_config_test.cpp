/*
 * Follows the config from its sources to the settings that depend on it. The sources are tried in
 * turn: primary host, second host, cached file, packaged copy; the tests break them one by one and
 * check which title or country comes out. The fixture counts how often a config is applied, as a
 * fallback must not apply one twice. The later tests feed in a config to check A/B test assignment
 * and privacy overrides.
 */
#include "sdk/core/config/app_config.h"

#include "engine/content/content_files.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/http/http.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/ab_testing.h"
#include "sdk/core/store/saved_data.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using platform::Folders;
using standins::HostAnswer;
using Hosts = standins::PublisherHosts;

std::string Titled(std::string_view _title) {
  return fmt::format(R"({{"info": {{"title": "{}", "production_app_id": "77"}}}})", _title);
}

class AppConfigTest : public SdkTest {
 protected:
  AppConfigTest() {
    AppConfig::OnConfigInitialized.Add(this, [this] {
      ++applied;
      // Handlers run before the state turns to loaded, so code that waits for STATE_LOADED finds
      // their work done.
      EXPECT_EQ(AppConfig::state(), AppConfig::STATE_LOADING);
    });
  }

  // Steps once more after the wait, so that work left for the next frame is finished before a test
  // looks.
  bool Loads(double _seconds = 1) {
    const bool isLoaded = RunUntil([] { return AppConfig::state() == AppConfig::STATE_LOADED; }, _seconds);
    Step();
    return isLoaded;
  }

  const std::filesystem::path cache = Folders::PersistentData() / "app_config.json";
  int applied = 0;
};

TEST_F(AppConfigTest, DownloadsAppliesAndCaches) {
  // The language in the request comes from the locale, so it is fixed here to give lang=de.
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  hosts.ServeConfig(Titled("remote"));
  StartSdk();
  ASSERT_TRUE(Loads());

  ASSERT_EQ(hosts.Received("/config").size(), 1u);
  // The request still carries 1662; the 77 from the answer is stored in the XML file below.
  EXPECT_EQ(hosts.Received("/config")[0].target,
            "/config/primary/games.fernwick.duvodoved.android.json?lang=de&production_app_id=1662");
  EXPECT_EQ(AppConfig::account(), AppConfig::ACCOUNT_FERNWICK);
  EXPECT_EQ(AppConfig::settings()->ad_reward_time, 10);
  EXPECT_EQ(platform::ReadFile(cache), Titled("remote"));
  EXPECT_EQ(
      platform::ReadFile(Folders::PersistentData() / "app_config.xml"),
      R"(<?xml version="1.0" encoding="utf-8"?><data><settings><production_app_id>77</production_app_id></settings></data>)");
}

class BadConfigAnswer : public AppConfigTest, public testing::WithParamInterface<HostAnswer> {};

TEST_P(BadConfigAnswer, FallsBackToTheSecondHost) {
  hosts.ServeConfig(Titled("second"));
  hosts.Answer(Hosts::CONFIG_PRIMARY_PATH, GetParam());
  StartSdk();
  ASSERT_TRUE(Loads(31));
  EXPECT_EQ(AppConfig::info().title, "second");
  // Only the stalled answer costs the full wait of about 30 seconds; the other kinds must move on
  // at once. The limit of 31 leaves room for that wait.
  EXPECT_EQ(engine::Time::Now() > 29.9, GetParam().stalls);
}

// The bad answer comes from the last host, so nothing but the cache is left. It must be neither
// applied nor written over the good copy.
TEST_P(BadConfigAnswer, FallsBackToTheCacheAndLeavesItIntact) {
  platform::WriteFile(cache, Titled("cached"));
  hosts.Answer(Hosts::CONFIG_PRIMARY_PATH, {.status = 503});
  hosts.Answer(Hosts::CONFIG_SECONDARY_PATH, GetParam());
  StartSdk();
  ASSERT_TRUE(Loads(31));
  EXPECT_EQ(AppConfig::info().title, "cached");
  EXPECT_EQ(platform::ReadFile(cache), Titled("cached"));
  EXPECT_EQ(applied, 1);
}

// The error has a valid body, so the status must be checked as well as the text. The others are
// cut-off JSON, a page that is not JSON, and a valid body that never arrives in time.
INSTANTIATE_TEST_SUITE_P(Kinds, BadConfigAnswer,
                         testing::Values(HostAnswer{.status = 500, .body = Titled("error")},
                                         HostAnswer{.body = "{\"info\":"}, HostAnswer{.body = "<html>"},
                                         HostAnswer{.body = Titled("late"), .stalls = true}));

TEST_F(AppConfigTest, OfflineWithABrokenCacheAppliesThePackagedCopyOnce) {
  platform::WriteFile(cache, "{broken");
  platform::Http::SetReachable(false);
  StartSdk();
  ASSERT_TRUE(Loads());
  EXPECT_TRUE(AppConfig::using_embeded_config());
  EXPECT_TRUE(AppConfig::settings()->rewarded_ads_enabled);
  EXPECT_EQ(AppConfig::info().country, "XX");
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(CountLogged("Config failed to load"), 2);
  EXPECT_EQ(CountLogged("Config loaded from: embedded"), 1);
}

// An empty file laid over the packaged copy takes away the last source. Each host then fails once,
// so the retry finds them working: nothing by 29 seconds, loaded by 31, with a second request to
// the primary host.
TEST_F(AppConfigTest, WithNoSourceAtAllItTriesAgainAfterHalfAMinute) {
  const TemporaryFolder overlay;
  platform::WriteFile(overlay / AppConfig::CONFIG_FILE_NAME_ANDROID, "");
  engine::ContentFiles::AddFolder(overlay.Path());
  for (int i = 0; i < 2; ++i) hosts.AnswerOnce("/config", {.status = 500});
  StartSdk();
  RunFor(29);
  EXPECT_EQ(AppConfig::state(), AppConfig::STATE_FAILED);
  EXPECT_EQ(AppConfig::settings(), nullptr);
  EXPECT_TRUE(Loads(2));
  EXPECT_EQ(hosts.Received(Hosts::CONFIG_PRIMARY_PATH).size(), 2u);
}

TEST_F(AppConfigTest, TheFirstLaunchDrawsAnABTestForItsCountryAndLaterOnesKeepIt) {
  // This starts the store ahead of the bootstrap, which must not then count a second launch.
  SavedData::HasKey("anything");
  // Only test 3 can be drawn. In test 1 neither "lt" nor " LT" equals "LT", so case and spaces
  // count in this list, and test 2 has a share of 0. The quote and the backslash check that the
  // parameters survive being saved.
  StartSdkWithConfig(R"({"info": {"country": "LT"}, "settings": {"ab_tests": {"tests": [
      {"test_id": 1, "percentage": 1, "enabled_countries": "US;lt; LT", "variants": [{"variant_id": 1}]},
      {"test_id": 2, "percentage": 0, "enabled_countries": "ALL", "variants": [{"variant_id": 1}]},
      {"test_id": 3, "percentage": 1, "enabled_countries": "US;LT", "variants": [{"variant_id": 4, "parameters": "a\"b\\"}]}]}}})");
  EXPECT_EQ(SavedData::session_num(), 1);
  EXPECT_EQ(ABTesting::test_id(), 3);

  SavedData::Save();
  SavedData::Init();
  // Clears the assignment in memory, so what Init brings back can only come from the save.
  ABTesting::DisableTest();
  ABTesting::Init();
  EXPECT_EQ(ABTesting::state(), ABTesting::STATE_ENABLED);
  EXPECT_EQ(ABTesting::variant_id(), 4);
  EXPECT_EQ(ABTesting::variant_parameters(), "a\"b\\");
}

// The share and the country would both let this test be drawn, so the missing variants alone must
// stop it.
TEST_F(AppConfigTest, AnABTestWithoutVariantsAssignsNothing) {
  StartSdkWithConfig(
      R"({"settings": {"ab_tests": {"tests": [{"test_id": 1, "percentage": 1, "enabled_countries": "ALL"}]}}})");
  EXPECT_EQ(ABTesting::state(), ABTesting::STATE_DISABLED);
  EXPECT_EQ(ABTesting::test_id(), 0);
}

TEST_F(AppConfigTest, PrivacyOverridesWinOverAnswersWhichStaySaved) {
  // Set before the SDK is told to wait for privacy settings, this age is not saved.
  PrivacySettings::SetUserAge(12);
  EXPECT_FALSE(SavedData::HasKey("age_privacy"));

  PrivacySettings::WaitForPrivacySettings(true);
  PrivacySettings::SetAgeOverKidsProtectionLimit(true);
  PrivacySettings::SetDataCollectionConsent(true);
  PrivacySettings::SetUserAge(30);
  StartSdkWithConfig(R"({"settings": {"override_privacy_comp": true, "override_age_settings": true}})");
  EXPECT_FALSE(PrivacySettings::age_over_kids_protection_limit());
  EXPECT_FALSE(PrivacySettings::consent_to_collect_data());
  // The override changes what is reported, 1, and leaves the saved age at 30.
  EXPECT_EQ(PrivacySettings::user_age(), 1);
  EXPECT_EQ(SavedData::GetInt("age_privacy"), 30);
  // The default of -1 tells a saved 0 from a missing key.
  EXPECT_EQ(SavedData::GetInt("gave_consent_to_collect_data", -1), 0);

  // Collected answers alone do not start the ads; the lock has to be lifted too.
  PrivacySettings::PrivacySettingsCollected();
  Step();
  EXPECT_EQ(AdServices::state(), AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
  PrivacySettings::UnlockPrivacyInit();
  Step();
  EXPECT_TRUE(AdServices::ad_services_initialized);
}

}  // namespace
}  // namespace sdk
