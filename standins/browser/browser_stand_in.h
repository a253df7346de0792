#pragma once

#include "engine/core/ref.h"
#include "sdk/core/browser/browser_plugin.h"
#include "standins/journal.h"

namespace standins {

class PageView;

// Stands in for the in-app browser: it shows pages as plain text inside the game's own window, and starts no other
// program. The game's frames run on beneath it.
class BrowserStandIn : public sdk::BrowserPlugin, public engine::Tracked {
 public:
  void setDelegate(sdk::IQuorBrowserEventListener& _listener) override { listener = &_listener; }
  void openURL(const std::string& _url, sdk::DisplayOptions _options) override;
  void loadHTML(const std::string& _html, sdk::DisplayOptions _options) override;
  void closeBrowser() override;
  void executeJS(const std::string& _command) override;
  // It keeps nothing between two loads.
  void clearCache() override { calls.Add("clearCache"); }
  void setDisplayOptions(sdk::DisplayOptions _options) override;
  bool isInAppBrowserOpened() override { return static_cast<bool>(browser); }

  void showSubview(int _top, int _bottom, int _left, int _right) override;
  void loadSubviewUrl(const std::string& _url) override;
  void loadSubviewHtml(const std::string& _html) override;
  void resizeSubview(int _top, int _bottom, int _left, int _right) override;
  void hideSubview(bool _clearCache) override;

  Journal<> calls;

 private:
  PageView& Create(const std::string& _template);
  // Each is made when there is none. The sub-view stays hidden until it is shown.
  PageView& Browser();
  PageView& Subview();

  sdk::IQuorBrowserEventListener* listener = nullptr;
  engine::Ref<PageView> browser;
  engine::Ref<PageView> subview;
};

}  // namespace standins
