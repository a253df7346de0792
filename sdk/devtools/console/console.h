#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ui_transform.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace sdk {

class ContentAB;
class ContentAds;
class ContentGeneral;
class ContentIntegrationTest;
class ContentSavedData;
class ContentSDKDebugging;
class ContentStats;
class ContentText;
struct DebugLog;

// A part of the console that stands elsewhere while the tab bar shows, since the bar and its pages hide the game:
// moved by `shift`, or, given an `anchor`, held at that point of the screen with `shift` as its offset.
struct ConsoleShift {
  engine::Ref<engine::UiTransform> rect;
  engine::Vec2 shift{0};
  std::optional<engine::Vec2> anchor;

  // Where content put it, while it is held at the anchor.
  struct Placement {
    engine::Vec2 anchorMin{0};
    engine::Vec2 anchorMax{0};
    engine::Vec2 pivot{0};
    engine::Vec2 position{0};
  };
  std::optional<Placement> authored;
  BOOST_DESCRIBE_CLASS(ConsoleShift, (), (rect, shift, anchor), (), ())
};

// The console's window: a bar of tab buttons, the pages of which at most one shows, and an indicator for warnings and
// errors. Pages are created hidden and wake when they are first shown, so whatever must reach them before that is an
// explicit call.
class Console : public engine::Component {
 public:
  // Names may repeat. Returns the page.
  engine::Object& AddTab(const std::string& _name, const engine::Ref<engine::Object>& _template);
  // The first tab of that name.
  void RemoveTab(const std::string& _name);
  void ShowCustomTab(engine::Object& _tab);
  void HideAllTabs();
  void ShowHideButtons();
  void UpdateSizes();

  void HandleLog(const DebugLog& _log);
  void ClearIndicator();
  void LogVersion(const std::string& _text);

  engine::Ref<ContentAds> content_ads;
  engine::Ref<ContentText> content_versions;
  engine::Ref<ContentText> content_logs;
  engine::Ref<ContentStats> content_stats;
  engine::Ref<ContentSDKDebugging> content_sdk_debugging;
  engine::Ref<ContentText> content_sdk_debugging_logs;
  engine::Ref<ContentIntegrationTest> content_integration_tests;
  // The first of its two pages.
  engine::Ref<ContentSavedData> content_saved_data;
  engine::Ref<ContentGeneral> content_general;
  engine::Ref<ContentAB> content_ab;

  // While it is false, logs are discarded.
  bool logsActive = true;

 private:
  void OnCreate() override;
  void ShiftForTabs(bool _tabsShown);

  engine::Ref<engine::Image> warningImage;
  engine::Ref<engine::UiTransform> navigation_menu;
  engine::Ref<engine::UiTransform> tabs_parent;
  engine::Ref<engine::Button> tab_button_template;
  engine::Ref<engine::Button> show_buttons_button;
  std::vector<ConsoleShift> shifted_while_tabs_shown;

  std::vector<engine::Ref<engine::Object>> custom_tabs_buttons;
  std::vector<engine::Ref<engine::Object>> custom_tabs;
  bool buttons_enabled = false;
  bool has_errors = false;
  BOOST_DESCRIBE_CLASS(Console, (engine::Component), (), (),
                       (warningImage, navigation_menu, tabs_parent, tab_button_template, show_buttons_button,
                        shifted_while_tabs_shown))
};

}  // namespace sdk
