#pragma once

#include "game/meta/notifications/notification_trigger.h"

namespace Prototypes::Equipment {

// Active while some worn item can be levelled up right now.
class EquippedEquipmentLevelUpNotificationTrigger : public Notifications::NotificationTrigger {
 public:
  void Init() override;
  void ForcedTryDetectNotification() override;

 private:
  BOOST_DESCRIBE_CLASS(EquippedEquipmentLevelUpNotificationTrigger, (Notifications::NotificationTrigger), (), (), ())
};

// Active while the player owns enough copies of some item to merge them.
class EquipmentMergeNotificationTrigger : public Notifications::NotificationTrigger {
 public:
  void Init() override;
  void ForcedTryDetectNotification() override;

 private:
  BOOST_DESCRIBE_CLASS(EquipmentMergeNotificationTrigger, (Notifications::NotificationTrigger), (), (), ())
};

}  // namespace Prototypes::Equipment
