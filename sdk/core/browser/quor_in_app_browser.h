#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/core/browser/browser_plugin.h"

namespace sdk {

// The front of the in-app browser plug-in: a full-screen page over the game, or a sub-view on a rectangle of the
// screen. The plug-in's reports become events on the main thread, on a later frame. Without the plug-in nothing opens.
class QuorInAppBrowser : private IQuorBrowserEventListener {
 public:
  // Made on first use, which has to be on the main thread.
  static QuorInAppBrowser& Instance();

  void OpenURL(const std::string& _url, DisplayOptions _options = {}) { browser.openURL(_url, _options); }
  // A file packaged with the app.
  void OpenLocalFile(const std::string& _fileName, DisplayOptions _options = {});
  void LoadHTML(const std::string& _html, DisplayOptions _options = {}) { browser.loadHTML(_html, _options); }
  void SetDisplayOptions(DisplayOptions _options) { browser.setDisplayOptions(_options); }
  void ExecuteJS(const std::string& _command) { browser.executeJS(_command); }
  void ClearCache() { browser.clearCache(); }
  void CloseBrowser() { browser.closeBrowser(); }
  bool IsInAppBrowserOpened() { return browser.isInAppBrowserOpened(); }

  // The sub-view. Margins are pixels from the screen's edges.
  void OpenSubviewUrl(const std::string& _url);
  void OpenSubviewHtml(const std::string& _html) { browser.loadSubviewHtml(_html); }
  void Show(int _top, int _bottom, int _left, int _right) { browser.showSubview(_top, _bottom, _left, _right); }
  void Resize(int _top, int _bottom, int _left, int _right) { browser.resizeSubview(_top, _bottom, _left, _right); }
  void Hide() { browser.hideSubview(false); }

  engine::Event<> BrowserClosedEvent;
  // With the address.
  engine::Event<const std::string&> BrowserStartedLoadingEvent;
  engine::Event<const std::string&> BrowserFinishedLoadingEvent;
  // With the address and an error such as "net::ERR_INTERNET_DISCONNECTED".
  engine::Event<const std::string&, const std::string&> BrowserFinishedLoadingWithErrorEvent;
  // With the address and the status code.
  engine::Event<const std::string&, const std::string&> BrowserHttpResponseEvent;
  // With what the page's script sent.
  engine::Event<const std::string&> BrowserJSCallbackEvent;

 private:
  QuorInAppBrowser();

  void onBrowserJSCallback(const std::string& _value) override;
  void onBrowserFinishedLoading(const std::string& _url) override;
  void onBrowserStartedLoading(const std::string& _url) override;
  void onBrowserHttpResponse(const std::string& _url, const std::string& _statusCode) override;
  void onBrowserFinishedLoadingWithError(const std::string& _url, const std::string& _error) override;
  void onBrowserClosed() override;

  BrowserPlugin& browser;
};

}  // namespace sdk
