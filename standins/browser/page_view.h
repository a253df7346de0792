#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/ui_transform.h"
#include "platform/http/http.h"
#include "standins/browser/text_page.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace sdk {
class IQuorBrowserEventListener;
}

namespace standins {

// One view of the stand-in browser. It loads a page from the web or from the packaged files, shows it as scrolling
// text, and reports each step to the listener. The only script that it understands is `callback('value')`.
class PageView : public engine::Component {
 public:
  void SetListener(sdk::IQuorBrowserEventListener* _listener) { listener = _listener; }
  void Load(const std::string& _url);
  void LoadHtml(const std::string& _html);
  void RunScript(std::string_view _script);
  // In screen positions, from the edges of the screen.
  void SetMargins(int _top, int _bottom, int _left, int _right);

  // Whether a tap on a link may lead to another page.
  bool mayNavigate = true;
  engine::Event<> OnCloseClicked;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { StopLoading(); }

  void BeginLoading(const std::string& _url);
  void StopLoading();
  void Finish(const std::string& _html);
  void Fail(const std::string& _error);
  void Show(const TextPage& _page);
  void Follow(const std::string& _address);

  engine::Ref<engine::UiTransform> frame;
  engine::Ref<engine::ScrollView> scroll;
  // A sub-view has neither of these two.
  engine::Ref<engine::Label> title;
  engine::Ref<engine::Button> closeButton;
  // Inactive objects to copy for each block, in the order of TextPage::Block::Kind.
  std::array<engine::Ref<engine::Label>, 4> blockStyles;

  sdk::IQuorBrowserEventListener* listener = nullptr;
  std::string url;
  std::optional<platform::HttpCall> download;
  BOOST_DESCRIBE_CLASS(PageView, (engine::Component), (), (), (frame, scroll, title, closeButton, blockStyles))
};

}  // namespace standins
