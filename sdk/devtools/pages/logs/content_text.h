#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/ui_transform.h"
#include "sdk/devtools/console/debug_log.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

namespace sdk {

class LogEntry;

// A tab that lists text rows: the logs, the versions, or the SDK's debug messages. It follows new rows while it is
// scrolled to the end, and drops the oldest ones only while it is visible.
class ContentText : public engine::Component {
 public:
  static constexpr int NO_FILTER = -1;

  // A filter of 0 or more makes it a message of that SDK service.
  LogEntry& AddLog(std::string _text, int _colorIndex, int _filter = NO_FILTER);
  // A message that repeats the one before is counted on that one's row.
  void AddLog(const DebugLog& _log);
  void FillLogs();

  void ChangePauseState();
  void ClearWarningIndicator();
  void CopyLogs(bool _sdkLogs);
  void SaveLogs(bool _sdkLogs);

  // The SDK's messages, or all other rows, of every tab.
  static std::string GetContentText(bool _debug);
  // Logs the state of the ad system first, so that it is part of the text.
  static std::string GetLogsText();
  static void PrintLog(std::string _text);

 private:
  static constexpr int SCROLL_DOWN_FRAMES = 3;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  engine::Ref<engine::Transform> transform_content_list;
  engine::Ref<LogEntry> row_template;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::UiTransform> rt;
  // A tab may lack any of these five.
  engine::Ref<engine::Label> stop_button_text;
  engine::Ref<engine::Button> stop_button;
  engine::Ref<engine::Button> clear_indicator_button;
  engine::Ref<engine::Button> copy_button;
  engine::Ref<engine::Button> save_button;
  // By log type.
  std::vector<engine::Color> log_colors;
  int rows_limit = 50;
  bool isSDKLogs = false;

  // Frames. A new row only finds its height on its first one.
  int shouldScrollDown = 0;
  std::optional<DebugLog> lastDebugLog;
  engine::Ref<LogEntry> lastLogEntry;
  BOOST_DESCRIBE_CLASS(ContentText, (engine::Component), (), (),
                       (transform_content_list, row_template, scrollRect, rt, stop_button_text, stop_button,
                        clear_indicator_button, copy_button, save_button, log_colors, rows_limit, isSDKLogs))
};

}  // namespace sdk
