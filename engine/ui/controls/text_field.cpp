/*
 * Keeps a line of UTF-8 text and a caret counted in characters, not bytes. Keys and typed text go
 * through Replace, which decodes, edits, encodes and then raises the change. Moving the caret
 * restarts its blink and calls Show, which brings label, placeholder, slide and caret in line with
 * the state. One static reference names the field that has the keyboard, so taking it first ends
 * the edit of another.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "platform/text/utf8.h"

namespace engine {
namespace {

constexpr float BLINK_PERIOD = 1;

bool IsControlCharacter(char32_t _character) { return _character < U' ' || _character == 0x7F; }

}  // namespace

void TextField::SetText(std::string _text) {
  if (_text == text) return;
  SetTextWithoutNotify(_text);
  OnValueChanged.Raise(_text);
}

void TextField::SetTextWithoutNotify(std::string _text) {
  text = std::move(_text);
  // The byte count is never below the character count, so MoveCaret clamps it to the end.
  MoveCaret(text.size());
}

void TextField::SetMasked(bool _masked) {
  masked = _masked;
  Show();
}

void TextField::Focus() {
  if (IsFocused()) return;
  if (focused) focused->Unfocus();
  if (!IsOperable()) return;
  focused = this;
  MoveCaret(text.size());
}

void TextField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared before the event, so a listener that calls Unfocus again returns at once.
  focused = nullptr;
  Show();
  OnEndEdit.Raise(std::string(text));
}

void TextField::OnPointerClick(const PointerEvent& _event) {
  // Read before the focus slides the label.
  const float x = label->GetUi().ToLocal(Vec3(_event.position, 0)).x;
  const size_t length = platform::Utf8Length(text);
  // Finds the gap nearest to the click by comparing with the middle of each character: with gaps
  // at 0, 10 and 20, a click at 14 passes 5 but not 15, and gives index 1.
  size_t index = 0;
  while (index < length && x > (label->GetGapX(index) + label->GetGapX(index + 1)) / 2) ++index;
  Focus();
  MoveCaret(index);
}

void TextField::OnKey(Key _key) {
  switch (_key) {
    case Key::Left:
      // The index is unsigned, so at 0 this subtracts 0 rather than wrapping round.
      return MoveCaret(caretIndex - std::min<size_t>(caretIndex, 1));
    case Key::Right:
      return MoveCaret(caretIndex + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text.size());
    case Key::Backspace:
      if (caretIndex > 0) Replace(caretIndex - 1, 1, {});
      return;
    case Key::Delete:
      return Replace(caretIndex, 1, {});
    case Key::C:
      if (Input::IsKeyHeld(Key::Control) && !masked) Clipboard::SetText(text);
      return;
    case Key::V:
      if (Input::IsKeyHeld(Key::Control)) OnTyped(Clipboard::GetText());
      return;
    case Key::Escape:
      return Unfocus();
    case Key::Enter:
      Unfocus();
      return OnSubmit.Raise(std::string(text));
    default:
      return;
  }
}

void TextField::OnTyped(std::string_view _typed) {
  std::u32string characters = platform::DecodeUtf8(_typed);
  std::erase_if(characters, IsControlCharacter);
  if (characterLimit > 0) {
    // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. Text set by
    // code may exceed the limit, hence the floor of 0 below.
    const int room = characterLimit - static_cast<int>(platform::Utf8Length(text));
    characters = characters.substr(0, std::max(room, 0));
  }
  Replace(caretIndex, 0, std::move(characters));
}

void TextField::Replace(size_t _start, size_t _count, std::u32string _characters) {
  const std::string edited = platform::EncodeUtf8(platform::DecodeUtf8(text).replace(_start, _count, _characters));
  // Delete at the end of the text, or typing that was filtered to nothing, stops here without an
  // event.
  if (edited == text) return;
  text = edited;
  MoveCaret(_start + _characters.size());
  OnValueChanged.Raise(edited);
}

void TextField::MoveCaret(size_t _index) {
  caretIndex = std::min(_index, platform::Utf8Length(text));
  blinkSeconds = 0;
  Show();
}

void TextField::Advance(float _seconds) {
  if (!IsFocused()) return;
  if (!IsOperable()) return Unfocus();
  blinkSeconds = std::fmod(blinkSeconds + _seconds, BLINK_PERIOD);
  Show();
}

void TextField::Show() {
  label->SetRichText(false);
  label->SetWrap(false);
  label->SetText(masked ? std::string(platform::Utf8Length(text), '*') : text);
  if (placeholder) placeholder->SetActive(text.empty());

  UiTransform& line = label->GetUi();
  const float caretX = label->GetGapX(caretIndex);
  const float caretWidth = caret ? caret->GetSize().x : 0;
  const float overrun = IsFocused() ? std::max(caretX + caretWidth - line.GetRect().Max().x, 0.0f) : 0;
  // Moves only by the change in slide, which keeps the label's own offset. If the caret's right
  // edge is 7 past the line's and the slide was 3, the label goes 4 further left; without focus it
  // returns.
  line.SetAnchoredPosition(line.GetAnchoredPosition() + Vec2(std::exchange(slide, overrun) - overrun, 0));

  if (!caret) return;
  caret->GetObject().SetActive(IsFocused() && blinkSeconds < BLINK_PERIOD / 2);
  caret->SetLocalPosition({caretX, caret->GetLocalPosition().y, 0});
}

}  // namespace engine
