/*
 * Runs the console's window. Each tab is a page and a button cloned from templates and kept in two
 * lists, tied together by the tab's name under two prefixes. Pressing a button hides the pages and
 * shows its own, and one toggle shows or hides the whole bar and moves other parts of the console
 * out of its way. Logs pass through here to their page and colour the indicator on the way.
 */
#include "sdk/devtools/console/console.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/devtools/console/debug_log.h"
#include "sdk/devtools/pages/logs/content_text.h"

namespace sdk {
namespace {

using engine::LogType;
using engine::Object;
using engine::Ref;

constexpr char PAGE_PREFIX[] = "Tab-";
constexpr char BUTTON_PREFIX[] = "Button-";
constexpr float PAGE_TOP_INSET = 96;
constexpr float PAGE_BOTTOM_INSET = 50;
// 255, 235, 4 in bytes.
constexpr engine::Color WARNING_YELLOW{1, 0.92156863f, 0.015686275f};

// Tells whether an object of that name was found. The reference leaves the list together with the
// object, since the other loops here use each entry without checking it.
bool DestroyFirst(std::vector<Ref<Object>>& _objects, const std::string& _name) {
  const auto found = std::ranges::find(_objects, _name, [](const Ref<Object>& _each) { return _each->GetName(); });
  if (found == _objects.end()) return false;
  (*found)->Destroy();
  _objects.erase(found);
  return true;
}

}  // namespace

void Console::OnCreate() {
  show_buttons_button->OnClick.Add(this, &Console::ShowHideButtons);
  UpdateSizes();
  HideAllTabs();
}

Object& Console::AddTab(const std::string& _name, const Ref<Object>& _template) {
  Object& page = engine::Clone(_template, tabs_parent);
  page.SetName(PAGE_PREFIX + _name);

  engine::Button& button = engine::Clone(tab_button_template, navigation_menu);
  button.GetObject().SetName(BUTTON_PREFIX + _name);
  if (const auto label = button.GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive)) {
    label->SetText(_name);
  }
  button.OnClick.Add(this, [this, tab = Ref(&page)] { ShowCustomTab(*tab); });

  custom_tabs.push_back(page);
  custom_tabs_buttons.push_back(button.GetObject());
  // A new page stays hidden until its button is pressed, and the button follows the bar's present
  // state, so a tab may be added while the bar is closed.
  page.SetActive(false);
  button.GetObject().SetActive(buttons_enabled);
  UpdateSizes();
  return page;
}

void Console::RemoveTab(const std::string& _name) {
  DestroyFirst(custom_tabs, PAGE_PREFIX + _name);
  if (DestroyFirst(custom_tabs_buttons, BUTTON_PREFIX + _name)) UpdateSizes();
}

void Console::ShowCustomTab(Object& _tab) {
  HideAllTabs();
  _tab.SetActive(true);
}

void Console::HideAllTabs() {
  // Switching a page off can run its components' OnDisable, which might add or remove a tab.
  // Looping over a copy keeps the iteration valid.
  for (const Ref<Object>& page : std::vector(custom_tabs)) page->SetActive(false);
}

void Console::ShowHideButtons() {
  buttons_enabled = !buttons_enabled;
  for (const Ref<Object>& button : custom_tabs_buttons) button->SetActive(buttons_enabled);
  if (!buttons_enabled) HideAllTabs();
  // Called once per toggle, with alternating values, which is what lets the relative shifts cancel
  // out.
  ShiftForTabs(buttons_enabled);
}

void Console::ShiftForTabs(bool _tabsShown) {
  for (ConsoleShift& part : shifted_while_tabs_shown) {
    if (!part.rect) continue;
    engine::UiTransform& rect = *part.rect;
    if (!part.anchor) {
      // Relative parts keep no saved position: with a shift of 100, a height of 20 becomes 120 and
      // then 20 again. Two calls in a row with the same value would make them drift.
      rect.SetAnchoredPosition(rect.GetAnchoredPosition() + (_tabsShown ? 1.0f : -1.0f) * part.shift);
    } else if (_tabsShown && !part.authored) {
      // The placement is saved before it is overwritten, and only if none is held, so a repeated
      // call can't save the anchored position as the authored one.
      part.authored = {rect.GetAnchorMin(), rect.GetAnchorMax(), rect.GetPivot(), rect.GetAnchoredPosition()};
      rect.SetAnchors(*part.anchor, *part.anchor);
      rect.SetPivot(*part.anchor);
      rect.SetAnchoredPosition(part.shift);
    } else if (!_tabsShown && part.authored) {
      rect.SetAnchors(part.authored->anchorMin, part.authored->anchorMax);
      rect.SetPivot(part.authored->pivot);
      rect.SetAnchoredPosition(part.authored->position);
      part.authored.reset();
    }
  }
}

void Console::UpdateSizes() {
  for (const Ref<Object>& page : custom_tabs) {
    engine::UiTransform& ui = engine::UiOf(*page);
    // If the page is stretched over a parent 1000 units high, it covers heights 50 to 904.
    ui.SetOffsets({0, PAGE_BOTTOM_INSET}, {ui.GetOffsetMax().x, -PAGE_TOP_INSET});
  }
}

void Console::HandleLog(const DebugLog& _log) {
  if (!logsActive) return;
  const bool isError = _log.type == LogType::Error || _log.type == LogType::Exception;
  // An error outranks a warning: after an error the indicator stays red through later warnings,
  // until ClearIndicator resets it.
  if (isError || (_log.type == LogType::Warning && !has_errors)) {
    has_errors = isError;
    warningImage->SetColor(isError ? engine::Color::RED : WARNING_YELLOW);
    warningImage->GetObject().SetActive(true);
  }
  content_logs->AddLog(_log);
}

void Console::ClearIndicator() {
  has_errors = false;
  warningImage->GetObject().SetActive(false);
}

void Console::LogVersion(const std::string& _text) { content_versions->AddLog(_text, 0); }

}  // namespace sdk
