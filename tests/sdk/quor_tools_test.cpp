/*
 * Exercises the tools layer between the game and the platform plugin: shared values, install
 * referrer, install trackers, native events and the stall watchdog. Calls go through QuorTools,
 * and the tests look both at the answers and at what the plugin was asked to do. Asynchronous
 * answers and static events need frames to run, so a test steps the loop before it looks.
 * Settings, plugin and saved trackers have to be prepared before StartSdk(), which reads them.
 */
#include "sdk/core/tools/quor_tools.h"

#include "engine/runtime/main_loop.h"
#include "platform/json/records.h"
#include "platform/time/clock.h"
#include "sdk/core/runtime/plugin.h"
#include "sdk/core/store/saved_data.h"
#include "sdk/core/tools/tools_bridges.h"
#include "standins/tools/tools_stand_in.h"
#include "tests/support/mock_telemetry.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;

class QuorToolsTest : public SdkTest {
 protected:
  // Set() and Get() write to the same list, so its order shows how their answers interleave.
  void Set(const std::string& _key, const std::string& _value) {
    QuorTools::Instance()->SetValueAsync(
        _key, _value, {this, [this](bool _isStored) { answers.push_back(_isStored ? "stored" : "failed"); }});
  }
  void Get(const std::string& _key) {
    QuorTools::Instance()->GetValueAsync(_key, {this, [this](const std::string& _value) { answers.push_back(_value); }},
                                         "default");
  }

  standins::ToolsStandIn& plugin = *services.tools;
  std::vector<std::string> answers;
};

TEST(SharedCipher, MatchesOtherAppsAndToleratesTravelInAUrl) {
  const AES aes({.password = "password", .salt = "saltsalt", .initVector = "0123456789abcdef"});
  EXPECT_EQ(aes.Encrypt("meadow"), "vTZ+BkhS2Co49riP45aJyQ==");
  // A plus sign in a URL query turns into a space, so Decrypt() has to read a space as a plus.
  EXPECT_EQ(aes.Decrypt("vTZ BkhS2Co49riP45aJyQ=="), "meadow");
  // Zero bytes at the end do not survive the round trip, so binary data that may end in zeros
  // cannot be shared this way.
  EXPECT_EQ(aes.Decrypt(aes.Encrypt(std::string("a\0\0", 3))), "a");
}

TEST_F(QuorToolsTest, TheStandAloneBridgeAnswersAtOnceAndThePlaceholderNever) {
  StartSdk();
  QuorToolsDummy standAlone;
  QuorToolsIOS placeholder;
  std::vector<std::string> heard;
  QuorTools::onReceivedDeviceAppSetId.Add(this, [&](const std::string& _id) { heard.push_back(_id); });
  QuorTools::onReceivedInstallReferer.Add(this, [&] { heard.push_back("referrer"); });

  placeholder.RequestDeviceId();
  placeholder.RequestInstallReferer();
  EXPECT_TRUE(heard.empty());
  standAlone.RequestDeviceId();
  standAlone.RequestInstallReferer();
  // No frame has run since the requests, so both answers came from within the calls.
  EXPECT_THAT(heard, ElementsAre("DummyDeviceId", "referrer"));

  // The two bridges differ here: the stand-alone one ignores the default and returns an empty
  // text, the placeholder hands the default back.
  EXPECT_EQ(standAlone.GetValue("key", "default"), "");
  EXPECT_EQ(placeholder.GetValue("key", "default"), "default");
  EXPECT_GT(standAlone.GetTotalAvailableMemory(), 0);
  EXPECT_EQ(placeholder.GetTotalAvailableMemory(), -1);
  // The events are static and the handlers hold a reference to the local list, so they must go
  // before it does.
  QuorTools::onReceivedDeviceAppSetId.Remove(this);
  QuorTools::onReceivedInstallReferer.Remove(this);
}

TEST_F(QuorToolsTest, SharedValuesAreEncipheredAndQueuedByKey) {
  StartSdk();
  QuorTools& tools = *QuorTools::Instance();
  // All four calls are queued on one key. The first read must not see the writes behind it, and
  // the last must see the second write, not the first.
  Get("key");
  Set("key", "first");
  Set("key", "second");
  Get("key");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("default", "stored", "stored", "second"));
  // The plugin knows nothing under the plain name, because the key is enciphered as well as the
  // value.
  EXPECT_EQ(plugin.getValue("key", "unseen"), "unseen");

  tools.SetValue("key", "third");
  EXPECT_EQ(tools.GetValue("key", "default"), "third");
  tools.RemoveValue("key");
  EXPECT_EQ(tools.GetValue("key", "default"), "default");
}

TEST_F(QuorToolsTest, ABrokenCipherStoresNothingAndSaysSo) {
  // AES needs an initial vector of 16 bytes. With five, the write reports failure and the read
  // falls back to its default, and nothing is handed to the plugin in the clear.
  SdkSettings::Current().sharedStorage.initVector = "short";
  StartSdk();
  Set("key", "value");
  Get("key");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre("failed", "default"));
  EXPECT_EQ(plugin.calls.Count("setValueAsync"), 0);
}

TEST_F(QuorToolsTest, TheReferrerIsAskedForUntilOneIsCached) {
  StartSdk();
  QuorTools::onReceivedInstallReferer.Add(
      this, [this](const InstallRefererData& _data) { answers.push_back(_data.ToString()); });
  plugin.installReferrer.reset();
  QuorTools::Instance()->RequestInstallReferer();
  Step();
  // The text is decoded first and split afterwards:
  // utm_source=x"=z&&junk&utm_medium=y&utm_medium=later. The source ends at its second equals
  // sign, "junk" has no value and is skipped, and the first of two mediums wins.
  plugin.installReferrer = "utm_source%3Dx\"=z%26&junk&utm_medium=y&utm_medium=later";
  QuorTools::Instance()->RequestInstallReferer();
  Step();
  QuorTools::Instance()->RequestInstallReferer();
  const std::string known = "Name: '', medium: 'y', source: 'x\"'";
  EXPECT_THAT(answers, ElementsAre("Name: '', medium: '', source: ''", known, known));
  // Three requests reach the plugin twice: the empty answer was not kept, the full one was and
  // served the third.
  EXPECT_EQ(plugin.calls.Count("requestInstallReferer"), 2);
}

TEST_F(QuorToolsTest, TheFirstRunReportsTheFirstFreshTrackerAimedAtThisApp) {
  const std::string self = SdkSettings::Current().bundleId;
  plugin.saveInstallTrackerData(platform::ToJson(InstallTrackerData("stale", self, "")));
  // After 73 hours the tracker saved above is too old to be reported, although it names this app.
  platform::Clock::ShiftCalendar(platform::TimeSpan::FromHours(73));
  for (const auto& [keyword, target] :
       {std::pair<std::string, std::string>("foreign", "other.app"), {"first", self}, {"second", self}}) {
    plugin.saveInstallTrackerData(platform::ToJson(InstallTrackerData(keyword, target, "")));
  }
  const MockTelemetry::Installed telemetry;
  // Expected before StartSdk(), since the report is made during the first start. "foreign" names
  // another app and "second" comes too late.
  EXPECT_CALL(*telemetry, TrackInstall(testing::Field(&InstallTrackerData::keyword, "first")));
  StartSdk();
  // The start clears the trackers aimed at this app, the stale one included, and leaves those of
  // other apps.
  EXPECT_EQ(QuorTools::Instance()->GetInstallTrackerByTarget(self).size(), 0u);
  EXPECT_EQ(QuorTools::Instance()->GetInstallTrackerByTarget("other.app").size(), 1u);
}

TEST_F(QuorToolsTest, BadEventsCostOnlyThemselves) {
  StartSdk();
  QuorTools::onReceivedDeviceAppSetId.Add(this, [this](const std::string& _id) { answers.push_back(_id); });
  // The last text is a good event, placed there to show that the bad ones before it do not stop
  // the delivery.
  const IEngineListener listener(QuorTools::OnReceiveNativeEvent);
  for (const char* text :
       {"", "{}", R"({"key": "", "value": "v"})", "not json", R"({"key": "receivedDeviceAppSetId", "value": "id"})"}) {
    listener.sendToEngine(text);
  }
  Step(2);
  EXPECT_EQ(TakeExceptions().size(), 1u);
  EXPECT_EQ(CountLogged("Event not registered. Received Key = , Values = v."), 1);
  EXPECT_THAT(answers, ElementsAre("id"));
}

TEST_F(QuorToolsTest, TheWatchdogReportsAStallButNotTheBackground) {
  StartSdk();
  QuorTools::onReceivedANR.Add(this, [this] { answers.push_back("stall"); });
  Step();
  engine::MainLoop::SetInBackground(true);
  RunFor(10);
  engine::MainLoop::SetInBackground(false);
  Step(3);
  // Time passes here without a frame, which counts as one stall. The ten seconds in the background
  // above must add none.
  platform::Clock::Advance(4);
  Step(3);
  EXPECT_THAT(answers, ElementsAre("stall"));
}

TEST_F(QuorToolsTest, WithoutAPluginItGivesDefaultsAndASecondSceneStartsNothing) {
  Plugin<ToolsPlugin>::Install(nullptr);
  StartSdk();
  // Held over the second start to show that this instance still answers; the session count and the
  // single config request show that nothing was started twice.
  const engine::Ref<QuorTools> first = QuorTools::Instance();
  StartSdk();
  Step(3);
  EXPECT_EQ(first->GetCurrentlyUsedMemory(), -1);
  EXPECT_EQ(first->GetValue("key", "default"), "default");
  EXPECT_EQ(SavedData::session_num(), 1);
  EXPECT_EQ(hosts.Received("/config").size(), 1u);
}

}  // namespace
}  // namespace sdk
