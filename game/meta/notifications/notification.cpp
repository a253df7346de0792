/*
 * Links one trigger to the manager, turning its changes into activations and deactivations of a
 * path that is built once and then kept.
 */
#include "game/meta/notifications/notification.h"

#include "game/meta/notifications/notification_manager.h"
#include "game/meta/notifications/notification_trigger.h"

namespace Prototypes::Notifications {

void Notification::OnFirstFrame() {
  trigger->Init();
  trigger->OnActivated.Add(this, &Notification::Activate);
  trigger->OnDeactivated.Add(this, &Notification::Deactivate);
  // This comes last, since a condition that already holds can raise OnActivated at once, and the
  // listeners must be in place.
  trigger->ForcedTryDetectNotification();
}

void Notification::Activate() {
  if (std::exchange(isActive, true)) return;
  if (path.empty()) {
    for (const Ref<Object>& step : pathObjects) {
      // Using the navigator that a step already has lets several notifications share it.
      const Ref<Navigator> navigator = step->GetComponent<Navigator>();
      path.push_back(navigator ? *navigator : step->AddComponent<Navigator>());
    }
  }
  NotificationManager::Instance()->ActivateNotification(*this);
}

void Notification::Deactivate() {
  if (std::exchange(isActive, false)) NotificationManager::Instance()->DeactivateNotification(*this);
}

}  // namespace Prototypes::Notifications
