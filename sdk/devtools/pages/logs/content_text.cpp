/*
 * Turns console messages and queued SDK messages into LogEntry rows, and joins the text of rows
 * for copying or saving. Console messages come in through AddLog(const DebugLog&), while an SDK
 * tab drains ConsoleHooks::logQueue when it is enabled and on its updates. Both paths end in the
 * general AddLog, which clones the row template and may restart the scroll countdown that OnUpdate
 * works off. Export does not read this tab's own list: it walks LogEntry::instances, which the
 * tabs share, just as the pause state lives in the shared Console.
 */
#include "sdk/devtools/pages/logs/content_text.h"

#include "engine/engine.h"
#include "engine/input/clipboard.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "sdk/core/ads/ad_services.h"
#include "sdk/core/config/app_config.h"
#include "sdk/core/config/sdk_settings.h"
#include "sdk/core/store/file_wrapper.h"
#include "sdk/devtools/console/console.h"
#include "sdk/devtools/console/debug_console.h"
#include "sdk/devtools/pages/logs/content_sdk_debugging.h"
#include "sdk/devtools/pages/logs/log_entry.h"
#include "sdk/devtools/pages/scrolling.h"

namespace sdk {
namespace {

Console& GetWindow() { return *DebugConsole::instance()->console; }

std::string GetExportText(bool _sdkLogs) {
  return _sdkLogs ? ContentText::GetContentText(true) : ContentText::GetLogsText();
}

}  // namespace

void ContentText::OnCreate() {
  if (stop_button) stop_button->OnClick.Add(this, &ContentText::ChangePauseState);
  if (clear_indicator_button) clear_indicator_button->OnClick.Add(this, &ContentText::ClearWarningIndicator);
  if (copy_button) copy_button->OnClick.Add(this, [this] { CopyLogs(isSDKLogs); });
  if (save_button) save_button->OnClick.Add(this, [this] { SaveLogs(isSDKLogs); });
}

void ContentText::OnEnable() {
  FillLogs();
  scrollRect->SetNormalizedPosition({0, 0});
  // The position is set again on the next three updates, because the rows just added have no final
  // height yet and the end of the list still moves.
  shouldScrollDown = SCROLL_DOWN_FRAMES;
}

void ContentText::OnUpdate() {
  // DestroyNow takes the child out at once, which the loop needs for the count to fall. The max
  // keeps a negative rows_limit from asking an empty list for its first child. Rows added by
  // FillLogs below can exceed the limit until the next update.
  while (transform_content_list->GetChildCount() > std::max(rows_limit, 0)) {
    transform_content_list->GetChild(0).GetObject().DestroyNow();
  }
  FillLogs();
  if (shouldScrollDown == 0) return;
  --shouldScrollDown;
  scrollRect->SetVerticalPosition(0);
}

LogEntry& ContentText::AddLog(std::string _text, int _colorIndex, int _filter) {
  LogEntry& row = engine::Clone(row_template, transform_content_list);
  if (_filter >= 0) {
    row.GetObject().AddComponent<SDKDebuggingLogEntry>().Init(_filter);
    row.is_debug_log = true;
  }
  // An index outside log_colors gives white: with 3 colors, 0 to 2 pick one, while -1 and 3 fall
  // back.
  const bool hasColor = _colorIndex >= 0 && _colorIndex < std::ssize(log_colors);
  row.Init(std::move(_text), hasColor ? log_colors[_colorIndex] : engine::Color::WHITE);
  if (IsFollowingTheEnd(*scrollRect, *rt)) {
    scrollRect->SetVerticalPosition(0);
    shouldScrollDown = SCROLL_DOWN_FRAMES;
  }
  return row;
}

void ContentText::AddLog(const DebugLog& _log) {
  std::string text = fmt::format("{}\n{}{}\n{}\n", _log.logString, _log.stackTrace, _log.sceneName,
                                 _log.time.Format(CONSOLE_TIME_FORMAT));
  // lastDebugLog is set right after lastLogEntry, so it holds a value whenever the row exists.
  // Scene and time are not compared; a repeat just refreshes them in the row's text.
  if (lastLogEntry && lastDebugLog->logString == _log.logString && lastDebugLog->stackTrace == _log.stackTrace) {
    lastLogEntry->IncreaseCounter();
    lastLogEntry->UpdateText(std::move(text));
    return;
  }
  lastLogEntry = AddLog(std::move(text), static_cast<int>(_log.type));
  lastDebugLog = _log;
}

void ContentText::FillLogs() {
  if (!isSDKLogs) return;
  // A message is popped only after its row is made, because log refers into the queue. The queue
  // is shared, so a message goes to whichever SDK tab drains it first.
  for (auto& queue = ConsoleHooks::logQueue; !queue.empty(); queue.pop_back()) {
    const SDKLog& log = queue.back();
    AddLog(fmt::format("{}\n{}\n", log.message, log.date.Format(CONSOLE_TIME_FORMAT)), 0,
           static_cast<int>(log.service_name));
  }
}

void ContentText::ChangePauseState() {
  // A reference, so the flip lands in the console itself. The caption then names what the next
  // press will do.
  bool& isCapturing = GetWindow().logsActive;
  isCapturing = !isCapturing;
  if (stop_button_text) stop_button_text->SetText(isCapturing ? "Pause Logs" : "Continue Logs");
}

void ContentText::ClearWarningIndicator() { GetWindow().ClearIndicator(); }

void ContentText::CopyLogs(bool _sdkLogs) {
  engine::Clipboard::SetText(GetExportText(_sdkLogs));
  engine::Log::Info("Logs were coppied");
}

void ContentText::SaveLogs(bool _sdkLogs) {
  const std::string path = platform::Folders::PersistentData() /
                           fmt::format("_{}_{}{}.txt", SdkSettings::Current().bundleId,
                                       platform::Clock::LocalNow().Format("HH:mm"), _sdkLogs ? "_sdk_logs" : "_logs");
  // Holds its own copy of path, since the write is asynchronous and may report after SaveLogs has
  // returned.
  const auto report = [path](FileTaskCode _code) {
    if (_code == FileTaskCode::Success) return engine::Log::Info("Logs were saved in: " + path);
    engine::Log::Error("Logs could not be saved in: " + path);
  };
  FileWrapper::WriteFileAsync(path, GetExportText(_sdkLogs), {this, report});
}

std::string ContentText::GetContentText(bool _debug) {
  std::string text;
  for (const engine::Ref<LogEntry>& row : LogEntry::instances.Get()) {
    // A collapsed row still gives its full text. A repeated message appears once, with its latest
    // time, as the counter is not part of that text.
    if (row->is_debug_log == _debug) text += row->GetFullText() + '\n';
  }
  return text;
}

std::string ContentText::GetLogsText() {
  using platform::FormatBool;
  // Without settings these three lines are left out, and the AdServices state is still logged.
  if (const AppConfigSettings* settings = AppConfig::settings()) {
    PrintLog("AppConfig.settings.ads_enabled: " + FormatBool(settings->ads_enabled));
    PrintLog("AppConfig.settings.rewarded_ads_enabled: " + FormatBool(settings->rewarded_ads_enabled));
    PrintLog("AppConfig.settings.interstitial_ads_enabled: " + FormatBool(settings->interstitial_ads_enabled));
  }
  PrintLog("AdServices.state: " + std::to_string(AdServices::state()));
  return GetContentText(false);
}

void ContentText::PrintLog(std::string _text) { GetWindow().HandleLog({std::move(_text), "", engine::LogType::Log}); }

}  // namespace sdk
