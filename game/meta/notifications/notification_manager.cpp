/*
 * Records which notifications are active and passes their paths on to the navigation manager. It
 * also holds the switch that shows or hides all signs.
 */
#include "game/meta/notifications/notification_manager.h"

#include "game/framework/time/wait_and_do.h"
#include "game/meta/notifications/notification.h"

namespace Prototypes::Notifications {

void NotificationManager::OnCreate() {
  Singleton::OnCreate();
  // A second copy of the singleton stops here and schedules nothing.
  if (!IsInstance()) return;
  WaitAndDo::Instance().Wait(0, {&navigationManager, &NavigationManager::ManuallyDetectActiveNavigators});
}

void NotificationManager::ActivateNotification(Notification& _notification) {
  // A path added twice would outlive its deactivation, which removes one entry only.
  if (std::ranges::count(activeNotifications, Ref<Notification>(_notification)) > 0) return;
  activeNotifications.push_back(_notification);
  navigationManager.AddToActivePaths(_notification.GetPath());
}

void NotificationManager::DeactivateNotification(Notification& _notification) {
  if (std::erase(activeNotifications, Ref<Notification>(_notification)) == 0) return;
  navigationManager.RemoveFromActivePaths(_notification.GetPath());
}

void NotificationManager::SetNotificationsVisible(bool _visible) {
  // The new value is stored before the event is raised, because the spawners read it back in their
  // handlers.
  if (std::exchange(isNotificationsVisible, _visible) != _visible) NotificationsVisibilityChanged.Raise(_visible);
}

}  // namespace Prototypes::Notifications
