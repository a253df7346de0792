/*
 * Sends links through Application::OpenLink and reads from a probe component what the deep linking
 * manager made of them. The probe declares its scheme, host and routes, and its handlers append
 * one string per call to calls, so that order and converted arguments can be compared together.
 * Launch opens its link before the SDK starts, so that link has to be kept until the scene has
 * built the manager and the probe; later links meet a running manager.
 */
#include "engine/content/type_registry.h"
#include "engine/core/application.h"
#include "sdk/core/deep_links/deep_linking_manager.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "tests/support/sdk_test.h"

namespace sdk {
namespace {

using engine::Application;
using testing::ElementsAre;
using testing::HasSubstr;

BOOST_DEFINE_ENUM_CLASS(Gift, None, Coins, Gems)

class LinkProbe : public engine::Component, public IDeepLinkController {
 public:
  DLControllerAttribute GetDLControllerAttribute() const override { return {"fernwick", "lanternfox"}; }
  std::vector<DLRoute> GetDLRoutes() override {
    // The names pair up by position with the parameters of Open, so their order has to follow its
    // signature, whatever order the query uses.
    return {DLRoute("/open", this, &LinkProbe::Open, {"count", "name", "gifts"}),
            DLRoute("secret", this, &LinkProbe::Secret)};
  }

  std::vector<std::string> calls;

 private:
  void Open(int _count, const std::string& _name, const std::vector<Gift>& _gifts) {
    calls.push_back(fmt::format("{},{}", _count, _name));
    for (const Gift gift : _gifts) calls.back() += "," + platform::EnumName(gift);
  }
  void Secret() { calls.push_back("secret"); }

  BOOST_DESCRIBE_CLASS(LinkProbe, (engine::Component), (), (), ())
};

class DeepLinksTest : public SdkTest {
 protected:
  LinkProbe& Launch(const std::string& _link) {
    engine::RegisterTypes<LinkProbe>();
    Application::OpenLink(_link);
    StartSdk(
        "children: {Probe: {LinkProbe: {}}, DeepLinkingManager: {DeepLinkingManager: {controllers: "
        "['Probe:LinkProbe']}}}");
    return Find<LinkProbe>("Probe");
  }
};

TEST_F(DeepLinksTest, FillsParametersByNameAndLogsWhatDoesNotConvert) {
  LinkProbe& probe = Launch("fernwick://lanternfox/open/");
  DeepLinkingManager::Instance()->RegisterController(&probe);
  EXPECT_THAT(ConsoleHooks::logQueue.front().message, HasSubstr("'LinkProbe' already registered"));

  // The first count wins (5, not 6), and an empty or unreadable one becomes 0. The escaped %3B is
  // a semicolon that splits the list, where an entry may be a name or a number: 1 gives Coins.
  // What follows # is dropped. The leading "0," among the calls comes from the launch link.
  for (const char* query : {"?name=a%20b&count=5&count=6", "?count=&gifts=Gems%3B1", "?count=many&name=n#x"}) {
    Application::OpenLink(std::string("FERNWICK://lanternfox/open") + query);
  }
  EXPECT_THAT(probe.calls, ElementsAre("0,", "5,a b", "0,,Gems,Coins", "0,n"));
  EXPECT_THAT(ConsoleHooks::logQueue.front().message, HasSubstr("parameter count cannot be converted to int."));
}

TEST_F(DeepLinksTest, DropsLinksThatAreMalformedOrNotEnabled) {
  LinkProbe& probe = Launch("not a link");
  // The path is compared with its case, so /Open does not reach /open, although the scheme may be
  // written in capitals.
  for (const char* link : {"fernwick://lanternfox/secret", "fernwick://lanternfox/Open", "fernwick://other/open",
                           "fernwick:", "://lanternfox/open"}) {
    Application::OpenLink(link);
  }
  EXPECT_THAT(probe.calls, testing::IsEmpty());
  Application::OpenLink("fernwick://lanternfox/open?junk=" + std::string(1'000'000, 'x'));
  EXPECT_EQ(probe.calls.size(), 1u);
}

}  // namespace
}  // namespace sdk
