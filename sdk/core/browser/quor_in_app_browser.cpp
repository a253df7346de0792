/*
 * Passes the game's calls straight to one native plug-in and carries its reports back. Each report
 * arrives through a private override, which posts it to the main thread, where the matching event
 * is raised. The plug-in is chosen once, when the single instance is made, and a do-nothing one in
 * its place keeps the other methods free of null checks.
 */
#include "sdk/core/browser/quor_in_app_browser.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "sdk/core/runtime/plugin.h"

namespace sdk {
namespace {

// Takes the place of a missing plug-in.
class QuorInAppBrowserDummy : public BrowserPlugin {
  void setDelegate(IQuorBrowserEventListener&) override {}
  void openURL(const std::string&, DisplayOptions) override {}
  void loadHTML(const std::string&, DisplayOptions) override {}
  void closeBrowser() override {}
  void executeJS(const std::string&) override {}
  void clearCache() override {}
  void setDisplayOptions(DisplayOptions) override {}
  bool isInAppBrowserOpened() override { return false; }
  void showSubview(int, int, int, int) override {}
  void loadSubviewUrl(const std::string&) override {}
  void loadSubviewHtml(const std::string&) override {}
  void resizeSubview(int, int, int, int) override {}
  void hideSubview(bool) override {}
};

// The result is kept as a reference for the life of the process, hence the static dummy. It is
// complete before the QuorInAppBrowser whose constructor asks for it, so it is also destroyed
// later.
BrowserPlugin& ChooseBrowser() {
  static QuorInAppBrowserDummy dummy;
  BrowserPlugin* installed = Plugin<BrowserPlugin>::Get();
  return installed ? *installed : dummy;
}

// The texts are copied into the task, since the plug-in's strings need not outlive the report. The
// event is only referenced, which works because it is a member of the static instance.
template <class Event, class... Texts>
void RaiseOnMainThread(const Event& _event, const Texts&... _texts) {
  engine::Application::Post([&_event, _texts...] { _event.Raise(_texts...); });
}

}  // namespace

QuorInAppBrowser& QuorInAppBrowser::Instance() {
  static QuorInAppBrowser instance;
  return instance;
}

QuorInAppBrowser::QuorInAppBrowser() : browser(ChooseBrowser()) { browser.setDelegate(*this); }

void QuorInAppBrowser::OpenLocalFile(const std::string& _fileName, DisplayOptions _options) {
  browser.openURL(BrowserPlugin::PACKAGED_FILE_PREFIX + _fileName, _options);
}

void QuorInAppBrowser::OpenSubviewUrl(const std::string& _url) {
  engine::Log::Info(_url);
  browser.loadSubviewUrl(_url);
}

void QuorInAppBrowser::onBrowserJSCallback(const std::string& _value) {
  RaiseOnMainThread(BrowserJSCallbackEvent, _value);
}
void QuorInAppBrowser::onBrowserFinishedLoading(const std::string& _url) {
  RaiseOnMainThread(BrowserFinishedLoadingEvent, _url);
}
void QuorInAppBrowser::onBrowserStartedLoading(const std::string& _url) {
  RaiseOnMainThread(BrowserStartedLoadingEvent, _url);
}

void QuorInAppBrowser::onBrowserHttpResponse(const std::string& _url, const std::string& _statusCode) {
  RaiseOnMainThread(BrowserHttpResponseEvent, _url, _statusCode);
}

void QuorInAppBrowser::onBrowserFinishedLoadingWithError(const std::string& _url, const std::string& _error) {
  RaiseOnMainThread(BrowserFinishedLoadingWithErrorEvent, _url, _error);
}

void QuorInAppBrowser::onBrowserClosed() { RaiseOnMainThread(BrowserClosedEvent); }

}  // namespace sdk
