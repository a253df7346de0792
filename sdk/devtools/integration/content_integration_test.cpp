/*
 * Shows test results as rows that fold to their first line. UpdateTestResult turns a list of
 * results into coloured text, finds or clones the row for it and passes the text to Init. The row
 * then sizes itself to whichever text is showing.
 */
#include "sdk/devtools/integration/content_integration_test.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "platform/text/numbers.h"
#include "platform/text/utf8.h"
#include "sdk/devtools/pages/logs/log_entry.h"
#include "sdk/devtools/pages/scrolling.h"

namespace sdk {
namespace {

constexpr size_t NAME_LIMIT = 100;
constexpr float ROW_PADDING = 8;
// By result.
constexpr const char* LOG_COLORS[] = {"00FF00FF", "FFEB04FF", "FF0000FF"};

}  // namespace

// Leaves showFull alone, so a row that was opened stays open when a later attempt rewrites it.
void IntegrationTestEntry::Init(std::string _text) {
  fullText = std::move(_text);
  // The markup counts towards the limit: the opening colour tag alone takes 17 characters.
  testName = platform::Utf8Substring(LogEntry::GetFirstLine(fullText), 0, NAME_LIMIT);
  Refresh();
}

void IntegrationTestEntry::OnCreate() { button->OnClick.Add(this, &IntegrationTestEntry::Toggle); }

void IntegrationTestEntry::Toggle() {
  showFull = !showFull;
  Refresh();
}

void IntegrationTestEntry::Refresh() {
  text->SetText(showFull ? fullText : testName);
  rt->SetSize({rt->GetSize().x, text->GetPreferredHeight() + ROW_PADDING});
}

void ContentIntegrationTest::OnEnable() { scrollRect->SetNormalizedPosition({0, 0}); }

void ContentIntegrationTest::UpdateTimer(float _seconds) {
  // The controller restarts its timer before it can show a negative value, so -1 can only mean
  // that all tests passed.
  if (_seconds <= ALL_PASSED) return status->SetText("All integration tests passed");
  status->SetText("Time till next attempt: " + platform::FormatNumber(std::nearbyint(_seconds * 100.0) / 100));
}

void ContentIntegrationTest::UpdateTestResult(const IntegrationTest::Results& _results) {
  if (_results.empty()) return;
  // The row's name carries colour markup and the result's text does not, hence a search within the
  // name.
  auto entry = std::ranges::find_if(integration_test_entries, [&](const engine::Ref<IntegrationTestEntry>& _entry) {
    return _entry->TestName().find(_results.front().text) != std::string::npos;
  });
  if (entry == integration_test_entries.end()) {
    // The iterator that insert returns points to the new row, so the Init below serves both cases.
    entry = integration_test_entries.insert(entry, engine::Ref(&engine::Clone(row_template, transform_content_list)));
  }
  (*entry)->Init(GetFullText(_results));
  if (IsFollowingTheEnd(*scrollRect, *rt)) scrollRect->SetVerticalPosition(0);
}

std::string ContentIntegrationTest::GetFullText(const IntegrationTest::Results& _results) {
  std::string text;
  for (const IntegrationTestResult& row : _results) {
    text += fmt::format("<color=#{}>{}</color>\n", LOG_COLORS[static_cast<int>(row.result)], row.text);
  }
  return text;
}

}  // namespace sdk
