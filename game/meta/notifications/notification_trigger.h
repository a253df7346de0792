#pragma once

#include "game/framework/foundation.h"

namespace Prototypes::Notifications {

// Base of the conditions that call for a badge. A subclass may test its condition as often as it likes, since only
// changes are passed on.
class NotificationTrigger : public Component {
 public:
  virtual void Init() { isInitialized = true; }
  // Tests the condition now.
  virtual void ForcedTryDetectNotification() = 0;

  Event<> OnActivated;
  Event<> OnDeactivated;

 protected:
  void TryActivateTrigger() {
    if (!std::exchange(isTriggerActive, true)) OnActivated.Raise();
  }
  void TryDeactivateTrigger() {
    if (std::exchange(isTriggerActive, false)) OnDeactivated.Raise();
  }
  void SetTriggerState(bool _active) { _active ? TryActivateTrigger() : TryDeactivateTrigger(); }

  bool isTriggerActive = false;
  bool isInitialized = false;

 private:
  BOOST_DESCRIBE_CLASS(NotificationTrigger, (Component), (), (), ())
};

}  // namespace Prototypes::Notifications
