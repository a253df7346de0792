#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/input/key.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer.h"

namespace engine {

class Label;

// One line of text that the player types. A click gives it the keyboard, until Enter, Escape or a press elsewhere.
// Its label slides within its parent to keep the caret, a child of the label, in view.
class TextField : public Control, public ClickHandler {
 public:
  Event<const std::string&> OnValueChanged;
  // When it loses the keyboard, for whatever reason.
  Event<const std::string&> OnEndEdit;
  // On Enter, after OnEndEdit.
  Event<const std::string&> OnSubmit;

  const std::string& GetText() const { return text; }
  void SetText(std::string _text);
  void SetTextWithoutNotify(std::string _text);

  // A masked field shows stars, and cannot be copied from.
  void SetMasked(bool _masked);

  // The one field that has the keyboard, if any.
  static Ref<TextField> GetFocused() { return focused; }
  bool IsFocused() const { return focused == this; }
  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent& _event) override;
  void OnKey(Key _key);
  void OnTyped(std::string_view _typed);

 protected:
  void OnCreate() override { Show(); }
  void OnEnable() override { StartAdvancing(); }
  void OnDisable() override { Unfocus(); }

 private:
  void Advance(float _seconds) override;
  // Replaces `_count` characters from `_start` on, and leaves the caret after the new ones.
  void Replace(size_t _start, size_t _count, std::u32string _characters);
  void MoveCaret(size_t _index);
  void Show();

  static inline Ref<TextField> focused;

  std::string text;
  bool masked = false;
  int characterLimit = 0;  // 0 for none.
  Ref<Label> label;
  Ref<Object> placeholder;
  Ref<UiTransform> caret;
  size_t caretIndex = 0;
  float slide = 0;  // How far the label has moved to the left.
  float blinkSeconds = 0;
  BOOST_DESCRIBE_CLASS(TextField, (Control), (), (), (text, masked, characterLimit, label, placeholder, caret))
};

}  // namespace engine
