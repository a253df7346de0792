#pragma once

#include "game/framework/core/singleton.h"
#include "game/meta/notifications/navigation.h"

namespace Prototypes::Notifications {

class Notification;
class NotificationSign;

// The badges of one visit to the menu: which notifications are active, and whether signs show at all. It ends with its
// scene, as the objects on its paths do.
class NotificationManager : public Singleton<NotificationManager> {
 public:
  static inline Event<bool> NotificationsVisibilityChanged;

  void ActivateNotification(Notification& _notification);
  void DeactivateNotification(Notification& _notification);
  void AddNavigator(Navigator& _navigator) { navigationManager.TryAddNavigator(_navigator); }

  // Signs that are placed meanwhile stay hidden too.
  void HideNotifications() { SetNotificationsVisible(false); }
  void ShowNotifications() { SetNotificationsVisible(true); }
  bool IsNotificationsVisible() const { return isNotificationsVisible; }

  const Ref<NotificationSign>& GetNotificationSignPrefab() const { return notificationSignPrefab; }

 private:
  void OnCreate() override;
  void SetNotificationsVisible(bool _visible);

  Ref<NotificationSign> notificationSignPrefab;
  std::vector<Ref<Notification>> activeNotifications;
  NavigationManager navigationManager;
  bool isNotificationsVisible = true;
  BOOST_DESCRIBE_CLASS(NotificationManager, (Singleton), (), (), (notificationSignPrefab))
};

}  // namespace Prototypes::Notifications
