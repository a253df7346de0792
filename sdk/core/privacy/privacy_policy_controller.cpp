/*
 * Shows the policy's web page in the shared in-app browser, and puts a packaged page in its place
 * when the device is offline or the load fails for want of a connection. Show holds one static
 * page object, whose constructor subscribes to the browser and opens the address; after that the
 * browser's events drive it. The first page loaded from outside the file system ends the watch for
 * load errors and settles whether the player may navigate. The closing event lets the next Show
 * start afresh.
 */
#include "sdk/core/privacy/privacy_policy_controller.h"

#include "platform/http/http.h"
#include "platform/text/strings.h"
#include "sdk/core/browser/quor_in_app_browser.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"

namespace sdk {
namespace {

constexpr char FALLBACK_PAGE[] = "PrivacyPolicy/PrivacyPolicyNoWifi.html";
// An error must equal one of these texts exactly. Any other load error leaves the browser as it
// is.
constexpr std::string_view CONNECTION_ERRORS[] = {"net::ERR_INTERNET_DISCONNECTED", "net::ERR_NAME_NOT_RESOLVED",
                                                  "net::ERR_CONNECTION_TIMED_OUT", "net::ERR_CONNECTION_ABORTED"};
constexpr DisplayOptions options_navigation_enabled{.navigation_enabled = true};
constexpr DisplayOptions options_navigation_disabled{.navigation_enabled = false};

// One opening of the policy. It owns its listeners, so they end with it.
class PolicyPage : public engine::Tracked {
 public:
  PolicyPage() {
    // The listeners are added before anything is opened, so an event raised during the opening
    // call is not missed.
    browser.BrowserFinishedLoadingWithErrorEvent.Add(this, &PolicyPage::OnLoadError);
    browser.BrowserFinishedLoadingEvent.Add(this, &PolicyPage::OnPageLoaded);
    browser.BrowserClosedEvent.Add(this, &PolicyPage::OnClosed);
    if (platform::Http::IsReachable()) {
      browser.OpenURL(PrivacyPolicyController::GetPrivacyPolicyURL());
    } else {
      browser.OpenLocalFile(FALLBACK_PAGE, options_navigation_enabled);
    }
  }

  bool IsOpen() const { return isOpen; }

 private:
  void OnLoadError(const std::string& /*_url*/, const std::string& _error) {
    if (std::ranges::count(CONNECTION_ERRORS, _error) == 0) return;
    browser.CloseBrowser();
    browser.OpenLocalFile(FALLBACK_PAGE, options_navigation_enabled);
  }

  void OnPageLoaded(const std::string& _url) {
    // The packaged page is not the policy itself, so loading it changes neither the listeners nor
    // the display options.
    if (platform::Contains(_url, "file:///")) return;
    browser.BrowserFinishedLoadingWithErrorEvent.Remove(this);
    browser.BrowserFinishedLoadingEvent.Remove(this);
    const bool mayNavigate = AppConfig::SettingsOrDefaults().allow_webview_navigation;
    browser.SetDisplayOptions(mayNavigate ? options_navigation_enabled : options_navigation_disabled);
  }

  void OnClosed() {
    browser.BrowserClosedEvent.Remove(this);
    isOpen = false;
  }

  QuorInAppBrowser& browser = QuorInAppBrowser::Instance();
  bool isOpen = true;
};

}  // namespace

void PrivacyPolicyController::Show() {
  static std::optional<PolicyPage> page;
  // A call while the page is open does nothing. Otherwise emplace destroys the closed page, with
  // its remaining listeners, before it builds the next.
  if (!page || !page->IsOpen()) page.emplace();
}

std::string PrivacyPolicyController::GetPrivacyPolicyURL() {
  const std::string& configured = AppConfig::SettingsOrDefaults().privacy_policy_link;
  // A configured link wins for every account. An account without a case of its own below gets the
  // Quorvex address.
  if (!configured.empty()) return configured;
  const HostSettings& hosts = SdkSettings::Current().hosts;
  switch (AppConfig::account()) {
    case AppConfig::ACCOUNT_PEBBLE_SPROUT:
      return hosts.privacyPebbleSprout;
    case AppConfig::ACCOUNT_ORCHARDPEAK:
      return hosts.privacyOrchardpeak;
    case AppConfig::ACCOUNT_FERNWICK:
      return hosts.privacyFernwick;
    default:
      return hosts.privacyQuorvex;
  }
}

}  // namespace sdk
