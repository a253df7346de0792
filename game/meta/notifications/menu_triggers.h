#pragma once

#include "game/meta/notifications/notification_trigger.h"

namespace Prototypes::Notifications {

// Active while the reward of some mission, in any group, waits to be claimed. The midnight reset does not test it.
class MissionsNotificationTrigger : public NotificationTrigger {
 public:
  void Init() override;
  void ForcedTryDetectNotification() override;

 private:
  BOOST_DESCRIBE_CLASS(MissionsNotificationTrigger, (NotificationTrigger), (), (), ())
};

// Active while the shop has something to take for free. It tests a frame after its start, and after each purchase.
class ShopFreePurchaseTrigger : public NotificationTrigger {
 public:
  void Init() override;
  void ForcedTryDetectNotification() override;

 private:
  void FrameWaitingDone();

  bool frameWaitingDone = false;
  BOOST_DESCRIBE_CLASS(ShopFreePurchaseTrigger, (NotificationTrigger), (), (), ())
};

}  // namespace Prototypes::Notifications
