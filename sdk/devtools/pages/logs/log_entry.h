#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/ui_transform.h"
#include "sdk/devtools/console/live_list.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace sdk {

// One row of a text tab. It shows the first line of its text, and all of it after a tap.
class LogEntry : public engine::Component {
 public:
  // Characters that show; markup does not count.
  static constexpr size_t SHORT_TEXT_LIMIT = 100;

  // All of a text that starts with a line break or has none.
  static std::string_view GetFirstLine(std::string_view _text);

  void Init(std::string _text, const engine::Color& _color = engine::Color::WHITE);
  void IncreaseCounter();
  void UpdateText(std::string _text);
  void CopyToClipboard();

  const std::string& GetFullText() const { return full_text; }

  // Of every tab.
  static inline LiveList<LogEntry> instances;
  // The row holds a message of the SDK's debug log.
  bool is_debug_log = false;

 private:
  void OnFirstFrame() override { FitHeight(); }
  void OnDisable() override { ChangeTextAfterTime(); }

  void Toggle();
  void FitHeight();
  engine::Routine ShowCopied();
  void ChangeTextAfterTime();

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Button> copy_button;
  engine::Ref<engine::Label> copy_button_text;
  engine::Ref<engine::Label> counter_text;
  engine::Ref<engine::UiTransform> rt;
  engine::Ref<engine::Label> text;

  std::string full_text;
  std::string short_text;
  bool show_full = false;
  int counter = 1;
  BOOST_DESCRIBE_CLASS(LogEntry, (engine::Component), (), (),
                       (button, copy_button, copy_button_text, counter_text, rt, text))
};

}  // namespace sdk
