/*
 * Declares a page that fills itself from QuorTraceWrapper whenever it is enabled or the wrapper
 * becomes ready.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/label.h"
#include "sdk/devtools/pages/logs/log_entry.h"

namespace sdk {

// A declaration is enough here, as the header uses the type only by reference.
struct EventConfig;

// The telemetry page: this installation's id, which a tap copies, its sampling share, and every configured event.
class QuorTraceTabController : public engine::Component {
 public:
  void OnClickUserId();
  void SetCurrentValue();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Safe to repeat: the texts are overwritten and the rows are guarded by eventsAdded.
  void OnInitialized();
  void ShowUserId() const;
  void GenerateCurrentEventsText();
  void CreateEventEntry(const EventConfig& _event) const;

  engine::Ref<engine::TextField> percentageInputField;
  engine::Ref<LogEntry> eventTemplate;
  engine::Ref<engine::Transform> eventContentsParent;
  engine::Ref<engine::Button> userIDButton;
  engine::Ref<engine::Label> userIDText;
  // Set once a config has been turned into rows and not cleared again, so the list does not follow
  // a later config.
  bool eventsAdded = false;
  BOOST_DESCRIBE_CLASS(QuorTraceTabController, (engine::Component), (), (),
                       (percentageInputField, eventTemplate, eventContentsParent, userIDButton, userIDText))
};

}  // namespace sdk
