/*
 * Fills one text row, switches it between short and full text, and copies the full text to the
 * clipboard. Init comes first and once per row, since it registers the row, scales its width and
 * adds the click handlers. The height is fitted later, on the first frame and after each toggle,
 * from the text shown at that moment.
 */
#include "sdk/devtools/pages/logs/log_entry.h"

#include "engine/core/viewport.h"
#include "engine/input/clipboard.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text/rich_text.h"

namespace sdk {
namespace {

constexpr float PORTRAIT_FONT_SIZE = 12;
constexpr float PORTRAIT_WIDTH_SHARE = 0.7f;
constexpr float PADDING = 10;
constexpr double COPIED_SECONDS = 3;

}  // namespace

std::string_view LogEntry::GetFirstLine(std::string_view _text) {
  const size_t end = _text.find('\n');
  return end == 0 ? _text : _text.substr(0, end);
}

void LogEntry::Init(std::string _text, const engine::Color& _color) {
  instances.Add(*this);
  full_text = std::move(_text);
  short_text = engine::CutRichText(GetFirstLine(full_text), SHORT_TEXT_LIMIT);
  if (engine::ParseRichText(short_text).size() == SHORT_TEXT_LIMIT) short_text += "...";

  if (engine::Viewport::GetAspect() < 1) {
    text->SetFontSize(PORTRAIT_FONT_SIZE);
    // Scales the present width and keeps the height: a row 200 wide becomes 140, and a second Init
    // would make it 98.
    rt->SetSize(rt->GetSize() * engine::Vec2(PORTRAIT_WIDTH_SHARE, 1));
  }
  text->SetText(short_text);
  text->SetColor(_color);
  button->OnClick.Add(this, &LogEntry::Toggle);
  copy_button->OnClick.Add(this, &LogEntry::CopyToClipboard);
}

void LogEntry::Toggle() {
  show_full = !show_full;
  text->SetText(show_full ? full_text : short_text);
  FitHeight();
}

void LogEntry::FitHeight() { rt->SetSize({rt->GetSize().x, text->GetPreferredHeight() + PADDING}); }

void LogEntry::IncreaseCounter() {
  // The counter starts at 1 for the message itself, so the first repeat shows 2.
  if (counter_text) counter_text->SetText(std::to_string(++counter));
}

void LogEntry::UpdateText(std::string _text) {
  full_text = std::move(_text);
  // short_text stays as it is: ContentText sends only repeats here, and their first line is the
  // same.
  if (show_full) text->SetText(full_text);
}

void LogEntry::CopyToClipboard() {
  engine::Clipboard::SetText(full_text);
  StartRoutine(ShowCopied());
}

engine::Routine LogEntry::ShowCopied() {
  copy_button_text->SetText("Coppied!");
  co_await engine::Wait::Seconds(COPIED_SECONDS);
  // OnDisable makes the same call, so a row hidden during the wait does not come back with the old
  // caption.
  ChangeTextAfterTime();
}

void LogEntry::ChangeTextAfterTime() { copy_button_text->SetText("Copy"); }

}  // namespace sdk
