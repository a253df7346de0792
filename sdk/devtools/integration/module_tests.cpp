/*
 * Holds the tests for the separate modules and creates them by the class names of the data file.
 * Each one overrides the steps that IntegrationTest::TestIntegration calls in turn: packages,
 * symbols, configuration, initialisation. ModuleTest supplies the common answers, such as which
 * needed symbols the build has and whether an ad service is enabled. A step that a test does not
 * override succeeds.
 */
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/text/secrets.h"
#include "sdk/core/ads/ad_data.h"
#include "sdk/core/ads/ad_service.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/analytics/analytics_plugin.h"
#include "sdk/core/analytics/firebase_wrapper.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/devtools/integration/integration_test.h"
#include "sdk/networks/analytics/attribution_plugin.h"
#include "sdk/networks/analytics/engine_analytics_plugin.h"
#include "sdk/networks/analytics/singular_wrapper.h"
#include "sdk/networks/house_ads/house_ad_plugin.h"
#include "sdk/networks/kids_safe/kids_safe_plugin.h"
#include "sdk/networks/mediation/mediation_plugin.h"
#include "sdk/networks/telemetry/quor_trace_wrapper.h"

namespace sdk {
namespace {

constexpr int KIDS_SAFE_ID = 3;
constexpr int MEDIATION_ID = 7;
constexpr int HOUSE_ADS_ID = 17;

// The symbols that count as present. A needed symbol that is not in this set is reported as
// failed.
const std::set<std::string> BUILD_SYMBOLS = {"GEN_FIREBASE_ANALYTICS",
                                             "GEN_SINGULAR",
                                             "GEN_QUOR_TRACE",
                                             "GEN_HAS_ENGINE_ANALYTICS",
                                             "GEN_ENGINE_ANALYTICS_PACKAGE",
                                             "GEN_IRONSOURCE_MEDIATION_ENGINE_ADS",
                                             "GEN_IRONSOURCE_MEDIATION_VUNGLE",
                                             "GEN_IRONSOURCE_MEDIATION_INMOBI"};

// What the modules' tests share. Their wrappers are always linked in, so a package counts as added when the library
// behind the wrapper is installed.
class ModuleTest : public IntegrationTest {
 protected:
  explicit ModuleTest(std::string _name, std::vector<std::string> _neededSymbols = {})
      : IntegrationTest(std::move(_name)) {
    needed_scripting_symbols = std::move(_neededSymbols);
  }

  // A missing symbol shows only in the block of build symbols.
  Result CheckIfScriptingSymbolsWereAdded() override {
    // Starts from what the test needs and drops what the build lacks, leaving the overlap.
    // Assigning the whole list afresh keeps repeated attempts from piling up entries.
    scripting_define_symbols = needed_scripting_symbols;
    std::erase_if(scripting_define_symbols,
                  [](const std::string& _symbol) { return !BUILD_SYMBOLS.contains(_symbol); });
    return Result::Succeeded;
  }

  Result RequireAllSymbols() {
    // The call is qualified to avoid virtual dispatch. The overrides in IronSourceTest and
    // EngineAnalyticsTest call RequireAllSymbols, so an unqualified call would recurse without
    // end.
    ModuleTest::CheckIfScriptingSymbolsWereAdded();
    // The overlap can only be as long as the needed list when nothing was dropped. With two needed
    // and one dropped, 1 differs from 2 and the check fails.
    return Require(scripting_define_symbols.size() == needed_scripting_symbols.size());
  }

  // Stores the keys where TestIntegration picks them up for the configuration row. Empty ones are
  // dropped so that they leave no blank lines.
  Result ListKeys(std::vector<std::string> _keys) {
    network_ids = std::move(_keys);
    std::erase(network_ids, "");
    return Result::Succeeded;
  }

  static Result RequireClass(bool _exists, const std::string& _name) {
    if (!_exists) engine::Log::Info("Could not find class " + _name);
    return Require(_exists);
  }

  // Passes if at least one ad has a service with this id in the enabled state. Ads without a
  // service are skipped, and an empty list fails.
  static Result RequireEnabledService(int _id) {
    return Require(std::ranges::any_of(AdServices::unique_ads, [&](const std::shared_ptr<AdData>& _ad) {
      return _ad->ad_service && _ad->ad_service->service_id == _id &&
             _ad->ad_service->state == AdService::STATE_ENABLED;
    }));
  }
};

struct FirebaseAnalyticsTest : ModuleTest {
  FirebaseAnalyticsTest() : ModuleTest("Analytics SDK", {"GEN_FIREBASE_ANALYTICS"}) {}

  Result CheckIfPackagesWereAdded() override { return Require(Plugin<AnalyticsPlugin>::Get()); }
  Result CheckIfPackagesInitialised() override { return Require(FirebaseWrapper::is_initialized()); }
};

// The needed symbols depend on which adapters the data file enables, so they are gathered at the
// first check and not in the constructor, where integration_data is not yet set.
class IronSourceTest : public ModuleTest {
 public:
  IronSourceTest() : ModuleTest("Ad Exchange") {}

 private:
  Result CheckIfPackagesWereAdded() override { return RequireClass(Plugin<MediationPlugin>::Get(), "MediationPlugin"); }
  Result CheckIfPackagesInitialised() override { return RequireEnabledService(MEDIATION_ID); }

  Result CheckIfScriptingSymbolsWereAdded() override {
    // The list is appended to, so the flag keeps later attempts from adding the same symbols
    // again.
    if (!needed_symbols_updated) GetNeededScriptingSymbols();
    return RequireAllSymbols();
  }

  Result CheckIfConfigsWereLoaded() override {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks()) {
      const AppConfigAdNetworkSettings& keys = network.settings;
      // Takes the first entry for the mediation that has a key1. Entries without one are passed
      // over, even if their other keys are filled, and finding none fails the check.
      if (network.ad_network_id != MEDIATION_ID || keys.key1.empty()) continue;
      return ListKeys({keys.key1, keys.key2, keys.key3, keys.key1_no_comp, keys.key2_no_comp, keys.key3_no_comp});
    }
    return Result::Failed;
  }

  void GetNeededScriptingSymbols() {
    // Maps the feature keys of the data file to build symbols. Some of these symbols are not in
    // BUILD_SYMBOLS, so enabling such an adapter fails the symbol check.
    static const std::map<std::string, std::string> scripting_symbols = {
        {"ironsource_mediation_admob", "GEN_IRONSOURCE_MEDIATION_ADMOB"},
        {"ironsource_mediation_engine_ads", "GEN_IRONSOURCE_MEDIATION_ENGINE_ADS"},
        {"ironsource_mediation_vungle", "GEN_IRONSOURCE_MEDIATION_VUNGLE"},
        {"ironsource_mediation_inmobi", "GEN_IRONSOURCE_MEDIATION_INMOBI"},
        {"ironsource_mediation_facebook", "GEN_IRONSOURCE_MEDIATION_FACEBOOK"},
        {"ironsource_mediation_superawesome", "GEN_IRONSOURCE_MEDIATION_SUPERAWESOME"},
        {"ironsource_mediation_applovin", "GEN_IRONSOURCE_MEDIATION_APPLOVIN"}};
    // Returns before the flag is set, so the next attempt tries again once the data is there.
    if (!integration_data) return;
    for (const IntegrationTestData& entry : integration_data->data) {
      const auto symbol = scripting_symbols.find(entry.argument);
      if (entry.enabled && symbol != scripting_symbols.end()) needed_scripting_symbols.push_back(symbol->second);
    }
    needed_symbols_updated = true;
  }

  bool needed_symbols_updated = false;
};

// Adds a rule of its own to the usual checks: the package belongs only in games whose bundle id
// contains the Fernwick prefix.
struct SingularTest : ModuleTest {
  SingularTest() : ModuleTest("Attribution SDK", {"GEN_SINGULAR"}) {}

  Results TestIntegration() override {
    Results rows = ModuleTest::TestIntegration();
    rows.push_back(CheckIfAddedToFernwick());
    // The extra row came after the verdict was formed, so the verdict is raised to the worse of
    // the two. A success here cannot hide an earlier failure.
    rows.front().result = std::max(rows.front().result, rows.back().result);
    return rows;
  }

  static IntegrationTestResult CheckIfAddedToFernwick() {
    if (SdkSettings::Current().bundleId.find("games.fernwick") != std::string::npos)
      return {"Package added to Fernwick game"};
    return {"Package added to non Fernwick game", Result::Failed};
  }

  Result CheckIfPackagesWereAdded() override { return Require(Plugin<AttributionPlugin>::Get()); }
  Result CheckIfPackagesInitialised() override { return Require(SingularWrapper::is_initialized()); }

  Result CheckIfConfigsWereLoaded() override {
    const engine::Ref<AttributionInstance> instance = AttributionInstance::Get();
    // Both values are required. Without an instance there is nothing to read, which counts as not
    // loaded.
    if (!instance || instance->apiSecret.empty() || instance->apiKey.empty()) return Result::Failed;
    // These values end up as text in the console's tab, so they are masked first.
    return ListKeys({platform::MaskSecret(instance->apiSecret), platform::MaskSecret(instance->apiKey)});
  }
};

// Either of the two keys is enough for the configuration check, unlike in IronSourceTest, which
// insists on key1. An entry is passed over only when both are empty.
struct SuperAwesomeTest : ModuleTest {
  SuperAwesomeTest() : ModuleTest("Family Ads") {}

  Result CheckIfPackagesWereAdded() override { return Require(Plugin<KidsSafePlugin>::Get()); }
  Result CheckIfPackagesInitialised() override { return RequireEnabledService(KIDS_SAFE_ID); }

  Result CheckIfConfigsWereLoaded() override {
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks()) {
      const AppConfigAdNetworkSettings& keys = network.settings;
      if (network.ad_network_id != KIDS_SAFE_ID || (keys.key1.empty() && keys.key1_no_comp.empty())) continue;
      return ListKeys({keys.key1, keys.key1_no_comp});
    }
    return Result::Failed;
  }
};

struct QuorAdsTest : ModuleTest {
  QuorAdsTest() : ModuleTest("Quor Ads") {}

  Result CheckIfPackagesWereAdded() override { return RequireClass(Plugin<HouseAdPlugin>::Get(), "HouseAdPlugin"); }
  Result CheckIfPackagesInitialised() override { return RequireEnabledService(HOUSE_ADS_ID); }
};

struct QuorTraceTest : ModuleTest {
  QuorTraceTest() : ModuleTest("QuorTrace", {"GEN_QUOR_TRACE"}) {}

  Result CheckIfPackagesInitialised() override { return Require(QuorTraceWrapper::IsInitialized()); }
};

// Here a missing symbol fails the test itself, whereas the default in ModuleTest leaves it to the
// block of symbols.
struct EngineAnalyticsTest : ModuleTest {
  EngineAnalyticsTest()
      : ModuleTest("Engine Analytics Package", {"GEN_HAS_ENGINE_ANALYTICS", "GEN_ENGINE_ANALYTICS_PACKAGE"}) {}

  Result CheckIfScriptingSymbolsWereAdded() override { return RequireAllSymbols(); }

  Result CheckIfPackagesInitialised() override {
    const EngineAnalyticsPlugin* plugin = Plugin<EngineAnalyticsPlugin>::Get();
    // The plugin may be absent, so it is tested before it is asked. Either way a negative answer
    // is a failed check and not an exception.
    return Require(plugin && plugin->AreServicesInitialized());
  }
};

// Exercises the controller: it throws at first, then fails, and at last passes.
struct DummyTest : IntegrationTest {
  // With attempts at about 5, 15 and 35 seconds and a clock that starts with them, the first
  // throws, the second fails and the third passes.
  static constexpr double THROWS_UNTIL = 10;
  static constexpr double FAILS_UNTIL = 25;

  // Both lists get the same symbol, so its row in the block of symbols succeeds.
  DummyTest() : IntegrationTest("Dummy Test") { scripting_define_symbols = needed_scripting_symbols = {"GEN_DEBUG"}; }

  Result CheckIfPackagesWereAdded() override {
    if (engine::Time::Now() < THROWS_UNTIL) throw std::runtime_error("Test exception");
    return Result::Succeeded;
  }

  Result CheckIfConfigsWereLoaded() override {
    network_ids = {"SKFIL EHI!"};
    return Result::Succeeded;
  }

  Result CheckIfPackagesInitialised() override { return Require(engine::Time::Now() > FAILS_UNTIL); }
};

// Gives every test class a creator with the same signature, so that the table below can hold plain
// function pointers.
template <class Test>
std::unique_ptr<IntegrationTest> Create() {
  return std::make_unique<Test>();
}

}  // namespace

// Each call creates a new test that the caller owns. The names must match the data file exactly,
// so renaming a class here must leave its string as it is.
std::unique_ptr<IntegrationTest> TryCreateModuleTest(const std::string& _className) {
  static const std::map<std::string, std::unique_ptr<IntegrationTest> (*)()> classes = {
      {"Quorvex.FirebaseAnalyticsTest", Create<FirebaseAnalyticsTest>},
      {"Quorvex.IronSourceTest", Create<IronSourceTest>},
      {"Quorvex.SingularTest", Create<SingularTest>},
      {"Quorvex.SuperAwesomeTest", Create<SuperAwesomeTest>},
      {"Quorvex.QuorAdsTest", Create<QuorAdsTest>},
      {"Quorvex.QuorTraceTest", Create<QuorTraceTest>},
      {"Quorvex.EngineAnalyticsTest", Create<EngineAnalyticsTest>},
      {"Quorvex.DummyTest", Create<DummyTest>}};
  const auto found = classes.find(_className);
  return found == classes.end() ? nullptr : found->second();
}

}  // namespace sdk
