/*
 * Drives two page views made on demand from templates: the browser proper and a sub-view that can
 * load while hidden. Opening, loading and scripts are passed on to a PageView, which reports
 * progress to the listener itself. A click on a view's close button runs closeBrowser, just as a
 * call from the game does.
 */
#include "standins/browser/browser_stand_in.h"

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "standins/browser/page_view.h"

namespace standins {

PageView& BrowserStandIn::Create(const std::string& _template) {
  PageView& view = engine::Clone(engine::Content::LoadTemplate(_template)->GetComponent<PageView>());
  view.GetObject().KeepAcrossScenes();
  // The view is given the listener known now. setDelegate doesn't update views that exist already,
  // so call it before the first page.
  view.SetListener(listener);
  view.OnCloseClicked.Add(this, &BrowserStandIn::closeBrowser);
  return view;
}

PageView& BrowserStandIn::Browser() {
  if (!browser) browser = Create("templates/standins/browser");
  return *browser;
}

PageView& BrowserStandIn::Subview() {
  if (!subview) {
    subview = Create("templates/standins/browser_view");
    subview->GetComponent<engine::Canvas>()->SetEnabled(false);
  }
  return *subview;
}

void BrowserStandIn::openURL(const std::string& _url, sdk::DisplayOptions _options) {
  calls.Add("openURL " + _url);
  Browser().Load(_url);
  // Has to follow Browser(), because the options are dropped when there is no browser to hold
  // them.
  setDisplayOptions(_options);
}

void BrowserStandIn::loadHTML(const std::string& _html, sdk::DisplayOptions _options) {
  calls.Add("loadHTML");
  Browser().LoadHtml(_html);
  setDisplayOptions(_options);
}

void BrowserStandIn::closeBrowser() {
  calls.Add("closeBrowser");
  // Closing with no browser open is journaled, but the listener isn't told.
  if (!browser) return;
  browser->GetObject().DestroyNow();
  if (listener) listener->onBrowserClosed();
}

void BrowserStandIn::executeJS(const std::string& _command) {
  calls.Add("executeJS");
  // The browser takes precedence over the sub-view. With neither, the script is dropped.
  if (const engine::Ref<PageView> front = browser ? browser : subview) front->RunScript(_command);
}

void BrowserStandIn::setDisplayOptions(sdk::DisplayOptions _options) {
  if (browser) browser->mayNavigate = _options.navigation_enabled;
}

void BrowserStandIn::showSubview(int _top, int _bottom, int _left, int _right) {
  calls.Add(fmt::format("showSubview {} {} {} {}", _top, _bottom, _left, _right));
  Subview().SetMargins(_top, _bottom, _left, _right);
  Subview().GetComponent<engine::Canvas>()->SetEnabled(true);
}

void BrowserStandIn::loadSubviewUrl(const std::string& _url) { Subview().Load(_url); }
void BrowserStandIn::loadSubviewHtml(const std::string& _html) { Subview().LoadHtml(_html); }

void BrowserStandIn::resizeSubview(int _top, int _bottom, int _left, int _right) {
  calls.Add(fmt::format("resizeSubview {} {} {} {}", _top, _bottom, _left, _right));
  Subview().SetMargins(_top, _bottom, _left, _right);
}

void BrowserStandIn::hideSubview(bool /*_clearCache*/) {
  calls.Add("hideSubview");
  if (subview) subview->GetComponent<engine::Canvas>()->SetEnabled(false);
}

}  // namespace standins
