/*
 * Checks the build against the publisher's rules and reports each finding as a row under a verdict
 * row. Each test replaces the whole TestIntegration, so the step-by-step checks of the base class
 * do not run for them. Most of the rules compare the enabled entries of the shared data file with
 * the account from the app's configuration. CreateBuiltInTests hands the tests out without that
 * data, so integration_data must be set before they run.
 */
#include <algorithm>

#include "sdk/core/config/app_config.h"
#include "sdk/core/tools/quor_tools.h"
#include "sdk/devtools/integration/integration_test.h"

namespace sdk {
namespace {

// Only the first entry with the key counts. If that one is disabled, a later enabled duplicate
// changes nothing, and an absent key reads as disabled.
bool IsFirstEntryEnabled(const IntegrationTestDataRoot& _root, const std::string& _key) {
  const auto found = std::ranges::find(_root.data, _key, &IntegrationTestData::argument);
  return found != _root.data.end() && found->enabled;
}

bool IsFernwick() { return AppConfig::account() == AppConfig::ACCOUNT_FERNWICK; }

// Some adapters and packages are allowed on certain accounts only.
class CompliantIntegrationTest : public IntegrationTest {
 public:
  CompliantIntegrationTest() : IntegrationTest("Compliant Test") {}

  // Starts from a passing verdict and lets each broken rule add a row, so one run lists all
  // violations and not just the first.
  Results TestIntegration() override {
    Results rows{{"Compliant test passed"}};
    const auto forbid = [&](const char* _key, bool _isForbidden, const char* _text) {
      // A rule matters only when it applies to this account and the package is enabled. Otherwise
      // it leaves no row.
      if (!_isForbidden || !IsFirstEntryEnabled(*integration_data, _key)) return;
      rows.push_back({_text, Result::Failed});
      // Replaces the verdict's text along with its result. Doing so again for a second violation
      // changes nothing more.
      rows.front() = {"Compliant test failed", Result::Failed};
    };
    const bool isOwn = AppConfig::account() == AppConfig::ACCOUNT_QUORVEX;
    // The adapter rules are skipped unless the mediation itself is enabled. The consent rule below
    // does not depend on it.
    if (IsFirstEntryEnabled(*integration_data, "ironsource_mediation")) {
      // On the Quorvex account this adapter passes on "ios" and fails on any other platform. An
      // account that is neither Fernwick nor Quorvex fails on every platform.
      forbid("ironsource_mediation_pangle", !IsFernwick() && !(isOwn && AppConfig::platform_name() == "ios"),
             "The 'pangle' adapter is allowed only on Fernwick games and on Quorvex games for iOS");
      forbid("ironsource_mediation_inmobi", isOwn, "The 'inmobi' adapter is allowed only outside the Quorvex account");
      forbid("ironsource_mediation_facebook", !IsFernwick(),
             "The 'facebook' adapter may be enabled only on Fernwick games");
      forbid("ironsource_mediation_applovin", !IsFernwick(),
             "The 'applovin' adapter may be enabled only on Fernwick games");
    }
    forbid("sfbx_consent", isOwn, "The consent-management package must not be added to Quorvex games");
    return rows;
  }
};

// Warns of the modules that every game should have and this one lacks.
class DefaultPackagesIntegrationTest : public IntegrationTest {
 public:
  DefaultPackagesIntegrationTest() : IntegrationTest("Default Packages Test") {}

  // A missing package is only a warning. The controller repeats its attempts for failed verdicts,
  // so a warning here does not keep them going.
  Results TestIntegration() override {
    Results rows{{"All default packages are added"}};
    const auto expect = [&](const char* _key, const char* _added, const char* _missing) {
      // Unlike IsFirstEntryEnabled, this accepts any enabled entry with the key, even after a
      // disabled one.
      const auto enables = [&](const IntegrationTestData& _entry) { return _entry.enabled && _entry.argument == _key; };
      if (std::ranges::any_of(integration_data->data, enables)) return rows.push_back({_added});
      rows.push_back({_missing, Result::Warning});
      rows.front() = {"Missing some default packages", Result::Warning};
    };
    expect("singular", "Attribution is added", "Attribution package is not added");
    expect("firebase_analytics", "Analytics is added", "Analytics package is not added");
    expect("engine_analytics", "Engine Analytics is added", "Engine Analytics package is not added");
    expect("quor_trace", "QuorTrace is added", "QuorTrace is not added");
    return rows;
  }
};

// Fernwick games should use the advertising id, and no others may.
class AdvertisingIDIntegrationTest : public IntegrationTest {
 public:
  AdvertisingIDIntegrationTest() : IntegrationTest("Advertising ID Test") {}

  // Looks at the setting and the manifest separately, as they can disagree. The verdict is the
  // worse of the two, since results are ordered from best to worst: a warning and a failure give a
  // failure.
  Results TestIntegration() override {
    const IntegrationTestResult setting = TestWithGeneratorSettings();
    const IntegrationTestResult manifest = TestWithAndroidManifest();
    return {{name, std::max(setting.result, manifest.result)}, setting, manifest};
  }

 private:
  // Use is correct exactly when the game is a Fernwick one. Using the id elsewhere fails, while a
  // Fernwick game without it only gets a warning.
  static IntegrationTestResult Judge(bool _isUsed, const char* _correct, const char* _missing, const char* _forbidden) {
    if (_isUsed == IsFernwick()) return {_correct};
    if (_isUsed) return {_forbidden, Result::Failed};
    return {_missing, Result::Warning};
  }

  IntegrationTestResult TestWithGeneratorSettings() const {
    return Judge(IsFirstEntryEnabled(*integration_data, "advertising_id"),
                 "Advertising ID setting is set correctly in Generator settings",
                 "It is recommended to enable Advertising ID in Generator settings for Fernwick games",
                 "Advertising ID setting should be disabled in Generator settings");
  }

  static IntegrationTestResult TestWithAndroidManifest() {
    return Judge(QuorTools::Instance()->ContainsDataInPackage("raz.google.android.gms.permission.AD_ID"),
                 "AD_ID permission is set correctly in Android Manifest settings",
                 "It is recommended to add AD_ID permission in Android Manifest for Fernwick games",
                 "AD_ID permission should not be present in Android Manifest");
  }
};

// Only states the level that the SDK targets.
class AndroidApiLevelTest : public IntegrationTest {
 public:
  AndroidApiLevelTest() : IntegrationTest("Android API Level Test") {}

  Results TestIntegration() override { return {{"Android API Level 33"}}; }
};

}  // namespace

// The order here is the order in which the tests run and in which their rows are first added to
// the tab.
std::vector<std::unique_ptr<IntegrationTest>> CreateBuiltInTests() {
  std::vector<std::unique_ptr<IntegrationTest>> tests;
  tests.push_back(std::make_unique<CompliantIntegrationTest>());
  tests.push_back(std::make_unique<DefaultPackagesIntegrationTest>());
  tests.push_back(std::make_unique<AdvertisingIDIntegrationTest>());
  tests.push_back(std::make_unique<AndroidApiLevelTest>());
  return tests;
}

}  // namespace sdk
