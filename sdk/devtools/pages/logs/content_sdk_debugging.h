#pragma once

#include "engine/scene/transform.h"
#include "sdk/core/runtime/sdk_debug.h"
#include "sdk/devtools/console/live_list.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace sdk {

// The switch of one SDK service. It sets the service's test mode, and shows or hides the service's messages.
class SDKDebuggingEntry : public engine::Component {
 public:
  // With the service's number.
  void Init(int _filter);
  // What the service's last switch says; false when it has none.
  static bool IsServiceEnabled(int _filter);

 private:
  void Switch();
  void ShowState();

  static inline LiveList<SDKDebuggingEntry> instances;

  engine::Ref<engine::Label> textTitle;
  engine::Ref<engine::Label> textButton;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> img;
  int filter = 0;
  bool isEnabled = false;
  BOOST_DESCRIBE_CLASS(SDKDebuggingEntry, (engine::Component), (), (), (textTitle, textButton, btn, img))
};

// Marks a row as a message of one SDK service.
class SDKDebuggingLogEntry : public engine::Component {
 public:
  void Init(int _filter);
  static void SetAllActive(int _filter, bool _active);

 private:
  static inline LiveList<SDKDebuggingLogEntry> instances;

  int filter = 0;
  BOOST_DESCRIBE_CLASS(SDKDebuggingLogEntry, (engine::Component), (), (), ())
};

// The "SDK Debugging" tab: a switch for each service that has asked for one, before or after the console was created.
class ContentSDKDebugging : public engine::Component {
 public:
  void Init();

 private:
  void OnEnable() override;

  void GenerateEntries();
  void InitDebugEntry(SDKDebug::ServiceName _service);

  static inline engine::Ref<ContentSDKDebugging> instance;

  engine::Ref<SDKDebuggingEntry> row_template;
  engine::Ref<engine::Transform> tList;
  engine::Ref<engine::ScrollView> scroll_rect;
  BOOST_DESCRIBE_CLASS(ContentSDKDebugging, (engine::Component), (), (), (row_template, tList, scroll_rect))
};

}  // namespace sdk
