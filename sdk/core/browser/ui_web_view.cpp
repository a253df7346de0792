/*
 * Ties the shared sub-view to one enabled component: enabling shows it and subscribes to script
 * messages, each late update follows the rectangle, and disabling undoes both.
 */
#include "sdk/core/browser/ui_web_view.h"

#include "engine/core/viewport.h"
#include "engine/engine.h"
#include "sdk/core/browser/quor_in_app_browser.h"

namespace sdk {

void UIWebView::SetLink(const std::string& _url) { QuorInAppBrowser::Instance().OpenSubviewUrl(_url); }
void UIWebView::SetHtml(const std::string& _html) { QuorInAppBrowser::Instance().OpenSubviewHtml(_html); }

void UIWebView::OnEnable() {
  // The second instance never becomes currentInstance, so its own OnDisable returns early and
  // leaves the first one's sub-view and subscription alone.
  if (currentInstance) {
    engine::Log::Warning("Only one instance can be active at the time. Disabling latest...");
    return GetObject().SetActive(false);
  }
  currentInstance = this;
  margins = MeasureMargins();
  QuorInAppBrowser& browser = QuorInAppBrowser::Instance();
  browser.Show(margins.top, margins.bottom, margins.left, margins.right);
  browser.BrowserJSCallbackEvent.Add(this, [this](const std::string& _value) { OnJsValueReceived(_value); });
}

void UIWebView::OnDisable() {
  if (currentInstance != this) return;
  QuorInAppBrowser::Instance().BrowserJSCallbackEvent.Remove(this);
  QuorInAppBrowser::Instance().Hide();
  currentInstance = nullptr;
}

void UIWebView::OnLateUpdate() {
  const Margins now = MeasureMargins();
  if (std::exchange(margins, now) != now) QuorInAppBrowser::Instance().Resize(now.top, now.bottom, now.left, now.right);
}

// Y grows upwards here, so bottom comes from the lower corner. On a 1080 by 1920 screen, a box
// from (100, 200) to (980, 1700) gives left 100, bottom 200, right 100 and top 220.
UIWebView::Margins UIWebView::MeasureMargins() const {
  const engine::Rect box = GetUi().GetWorldRect();
  const glm::ivec2 minCorner(box.min);
  const glm::ivec2 maxCorner(engine::Viewport::GetSize() - box.Max());
  return {.top = maxCorner.y, .bottom = minCorner.y, .left = minCorner.x, .right = maxCorner.x};
}

}  // namespace sdk
