#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/ui/graphic.h"

namespace sdk {

// Keeps the in-app browser's sub-view over its own rectangle while it is enabled. There is only one sub-view, so a
// second of these switches its object off.
class UIWebView : public engine::Graphic {
 public:
  void SetLink(const std::string& _url);
  void SetHtml(const std::string& _html);
  // The browser draws it.
  void Draw(engine::DrawList& /*_list*/, const engine::Color& /*_tint*/) const override {}

  engine::Callback<const std::string&> OnJsValueReceived;

 private:
  // From the edges of the screen.
  struct Margins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    bool operator==(const Margins&) const = default;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  Margins MeasureMargins() const;

  static inline engine::Ref<UIWebView> currentInstance;
  Margins margins;
  BOOST_DESCRIBE_CLASS(UIWebView, (engine::Graphic), (), (), ())
};

}  // namespace sdk
