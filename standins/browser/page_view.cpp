/*
 * Loads a page, shows it as a column of text labels and tells the listener how it went. Load and
 * LoadHtml both start in BeginLoading and end in Finish or Fail. Packaged pages and given HTML end
 * within the call, while a download is polled by OnUpdate. Clicked links go through Follow, which
 * runs a script or resolves the address against the current url and loads it.
 */
#include "standins/browser/page_view.h"

#include "engine/content/content_files.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "platform/files/files.h"
#include "platform/text/strings.h"
#include "platform/text/uri.h"
#include "sdk/core/browser/browser_plugin.h"

namespace standins {
namespace {

constexpr double TIMEOUT_SECONDS = 15;
constexpr std::string_view PACKAGED = sdk::BrowserPlugin::PACKAGED_FILE_PREFIX;
constexpr std::string_view SCRIPT_SCHEME = "javascript:";

// By a part of the web client's own message.
constexpr std::pair<std::string_view, const char*> ERRORS[] = {{"No Internet", "net::ERR_INTERNET_DISCONNECTED"},
                                                               {"resolve", "net::ERR_NAME_NOT_RESOLVED"},
                                                               {"Timeout", "net::ERR_CONNECTION_TIMED_OUT"},
                                                               {"Unsupported protocol", "net::ERR_UNKNOWN_URL_SCHEME"}};

// The first matching part wins, so the order of ERRORS matters; a message that matches none counts
// as an aborted connection.
std::string DescribeError(const std::string& _message) {
  for (const auto& [part, error] : ERRORS) {
    if (platform::Contains(_message, part)) return error;
  }
  return "net::ERR_CONNECTION_ABORTED";
}

// A page cannot climb out of the SDK's folder of the content.
std::optional<std::string> ReadPackagedPage(const std::string& _path) {
  if (platform::Contains(_path, "..")) return std::nullopt;
  return platform::TryReadFile(engine::ContentFiles::Find("sdk/" + _path).value_or(""));
}

// Makes a link absolute. On a page with path "/help/a.html", "b.html" is put behind "/help/" and
// "/b.html" behind the authority, while "//" takes over only the scheme. An address that parses by
// itself, or one on a page whose url doesn't parse, comes back unchanged.
std::string Resolve(const std::string& _address, const std::string& _pageUrl) {
  const std::optional<platform::Uri> page = platform::Uri::TryParse(_pageUrl);
  if (!page || platform::Uri::TryParse(_address)) return _address;
  if (_address.starts_with("//")) return page->scheme + ":" + _address;
  const std::string folder = page->path.empty() ? "/" : page->path.substr(0, page->path.rfind('/') + 1);
  return page->scheme + "://" + page->authority + (_address.starts_with('/') ? "" : folder) + _address;
}

}  // namespace

void PageView::OnCreate() {
  if (closeButton) closeButton->OnClick.Add(this, [this] { OnCloseClicked.Raise(); });
}

void PageView::SetMargins(int _top, int _bottom, int _left, int _right) {
  // Margins count inward, so right and top are negated for the upper corner: 10, 20, 30, 40 gives
  // {30, 20} and {-40, -10}.
  frame->SetOffsets({_left, _bottom}, {-_right, -_top});
}

void PageView::Load(const std::string& _url) {
  BeginLoading(_url);
  if (!_url.starts_with(PACKAGED)) {
    download = platform::Http::Send({.url = _url, .timeoutSeconds = TIMEOUT_SECONDS});
  } else if (const std::optional<std::string> html = ReadPackagedPage(_url.substr(PACKAGED.size()))) {
    Finish(*html);
  } else {
    Fail("net::ERR_FILE_NOT_FOUND");
  }
}

void PageView::LoadHtml(const std::string& _html) {
  BeginLoading("about:blank");
  Finish(_html);
}

void PageView::BeginLoading(const std::string& _url) {
  // Drops a download still under way, so its late response can't replace the new page.
  StopLoading();
  url = _url;
  Show({.blocks = {{.text = "Loading..."}}});
  if (listener) listener->onBrowserStartedLoading(url);
}

void PageView::StopLoading() {
  if (download) std::exchange(download, std::nullopt)->Cancel();
}

void PageView::OnUpdate() {
  if (!download || !download->IsDone()) return;
  // Taken out before the listener is called, so the response is handled once and a new load
  // started from a callback isn't overwritten.
  const platform::HttpResponse response = std::exchange(download, std::nullopt)->Response();
  // Only a failed connection is an error here. A status such as 404 is reported and then finishes
  // as a normal page, with the error text standing in for an empty body.
  if (response.result == platform::HttpResult::ConnectionError) return Fail(DescribeError(response.error));
  if (listener) listener->onBrowserHttpResponse(url, std::to_string(response.status));
  Finish(response.body.empty() ? response.error : response.body);
}

void PageView::Finish(const std::string& _html) {
  Show(TextPage::FromHtml(_html));
  if (listener) listener->onBrowserFinishedLoading(url);
}

void PageView::Fail(const std::string& _error) {
  Show({.blocks = {{TextPage::Block::Kind::Heading, "This page could not be opened"}, {.text = _error}}});
  if (listener) listener->onBrowserFinishedLoadingWithError(url, _error);
}

void PageView::Show(const TextPage& _page) {
  if (title) title->SetText(_page.title);
  engine::UiTransform& column = scroll->GetContent();
  while (column.GetChildCount() > 0) column.GetChild(0).GetObject().DestroyNow();
  for (const TextPage::Block& block : _page.blocks) {
    // The kind is the index, so blockStyles needs an entry for each Kind, in the order of the
    // enum.
    engine::Label& label = engine::Clone(blockStyles[static_cast<size_t>(block.kind)], column);
    label.SetText(block.text);
    label.GetObject().SetActive(true);
    // Only styles with a button can be clicked. The address is copied into the handler, as the
    // block is gone by the time of a click.
    if (const auto link = label.GetComponent<engine::Button>())
      link->OnClick.Add(this, [this, address = block.address] { Follow(address); });
  }
  scroll->SetVerticalPosition(1);
}

void PageView::Follow(const std::string& _address) {
  // Scripts are handled first, so they run even when navigation is off.
  if (_address.starts_with(SCRIPT_SCHEME)) return RunScript(_address.substr(SCRIPT_SCHEME.size()));
  const std::string target = Resolve(_address, url);
  // Only a page that is itself packaged may link to a packaged one.
  const bool reachesIntoPackage = target.starts_with(PACKAGED) && !url.starts_with(PACKAGED);
  if (mayNavigate && !reachesIntoPackage) Load(target);
}

void PageView::RunScript(std::string_view _script) {
  constexpr std::string_view CALL = "callback('";
  // Understands one form of script. In "callback('done')" the prefix takes 10 characters and the
  // last "')" is at 14, so the listener gets the 4 between them. In "callback(')" the end is at 9,
  // inside the prefix; without the size check the subtraction would wrap around.
  const size_t end = _script.rfind("')");
  if (!listener || !_script.starts_with(CALL) || end == _script.npos || end < CALL.size()) return;
  listener->onBrowserJSCallback(std::string(_script.substr(CALL.size(), end - CALL.size())));
}

}  // namespace standins
