#pragma once

#include <string>

namespace sdk {

// How the in-app browser treats the page it opens.
struct DisplayOptions {
  static constexpr char CLASS_NAME[] = "raz.quorvex.inappbrowser.data.DisplayOptions";
  static DisplayOptions GetDefaultOptions() { return {}; }

  // The player may leave the first page.
  bool navigation_enabled = false;
  bool input_html_tags_enabled = false;

  bool operator==(const DisplayOptions&) const = default;
};

// The browser plug-in's reports. They may come on any thread.
class IQuorBrowserEventListener {
 public:
  static constexpr char INTERFACE_NAME[] = "raz.quorvex.inappbrowser.engine.IQuorBrowserEventListener";
  virtual ~IQuorBrowserEventListener() = default;

  virtual void onBrowserJSCallback(const std::string& _value) = 0;
  virtual void onBrowserFinishedLoading(const std::string& _url) = 0;
  virtual void onBrowserStartedLoading(const std::string& _url) = 0;
  virtual void onBrowserHttpResponse(const std::string& _url, const std::string& _statusCode) = 0;
  virtual void onBrowserFinishedLoadingWithError(const std::string& _url, const std::string& _error) = 0;
  virtual void onBrowserClosed() = 0;
};

// The maker's native in-app browser, under its own method names: a full-screen page, and a sub-view that covers a
// rectangle of the screen. Margins are pixels from the screen's edges.
class BrowserPlugin {
 public:
  static constexpr char CLASS_NAME[] = "raz.quorvex.inappbrowser.engine.EngineBridge";
  // Addresses that begin so name the files packaged with the app.
  static constexpr char PACKAGED_FILE_PREFIX[] = "file:///android_asset/";
  virtual ~BrowserPlugin() = default;

  // The listener lasts as long as the process.
  virtual void setDelegate(IQuorBrowserEventListener& _listener) = 0;
  virtual void openURL(const std::string& _url, DisplayOptions _options) = 0;
  virtual void loadHTML(const std::string& _html, DisplayOptions _options) = 0;
  virtual void closeBrowser() = 0;
  virtual void executeJS(const std::string& _command) = 0;
  virtual void clearCache() = 0;
  virtual void setDisplayOptions(DisplayOptions _options) = 0;
  virtual bool isInAppBrowserOpened() = 0;

  virtual void showSubview(int _top, int _bottom, int _left, int _right) = 0;
  virtual void loadSubviewUrl(const std::string& _url) = 0;
  virtual void loadSubviewHtml(const std::string& _html) = 0;
  virtual void resizeSubview(int _top, int _bottom, int _left, int _right) = 0;
  virtual void hideSubview(bool _clearCache) = 0;
};

}  // namespace sdk
