/*
 * Lends an object a sign from the pool and gives it back when it is no longer wanted. Presence and
 * visibility are separate: SetSignState spawns or removes the sign, while UpdateSignVisibility
 * switches a spawned one on or off by the manager's setting and the spawner's own flag. Spawning
 * and removal each leave their last step to a timer of zero length.
 */
#include "game/meta/notifications/notification_sign_spawner.h"

#include "game/framework/pools/main_factory.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/meta/notifications/notification_manager.h"

namespace Prototypes::Notifications {

NotificationSignSpawner& NotificationSignSpawner::Of(Object& _object) {
  const Ref<NotificationSignSpawner> spawner = _object.GetComponent<NotificationSignSpawner>();
  return spawner ? *spawner : _object.AddComponent<NotificationSignSpawner>();
}

void NotificationSignSpawner::TrySetNotificationSign(Transform& _parent) {
  // A sign that is already out stays under its first parent, and _parent is ignored.
  if (spawnedNotificationSign) return;
  NotificationSign& sign =
      MainFactory::Instance()->GetPrefabProductUI(NotificationManager::Instance()->GetNotificationSignPrefab());
  sign.GetJumpingAnimation().SetEnabled(false);
  sign.GetRect().SetParent(_parent, Keep::Local);
  // A sign from the pool may still have the scale and position of its last use, so both are set
  // again.
  sign.GetRect().SetLocalScale(Vec3(1));
  sign.GetRect().SetAnchoredPosition(Vec2(0));
  // It hops from where the layout puts it, which is known only on the next frame.
  OnCompleteTimerController::Instance().RunTimer(
      0, {&sign, [&sign] {
            sign.GetJumpingAnimation().OverrideInitialPosition(sign.GetRect().GetLocalPosition());
            sign.GetJumpingAnimation().SetEnabled(true);
          }});
  spawnedNotificationSign = sign;

  // The listener stays after the sign is removed, and the flag keeps the next sign from adding it
  // again.
  if (!std::exchange(isSignVisibilityListenerSet, true)) {
    NotificationManager::NotificationsVisibilityChanged.Add(this, &NotificationSignSpawner::UpdateSignVisibility);
  }
  UpdateSignVisibility();
}

void NotificationSignSpawner::TryRemoveNotificationSign() {
  if (!spawnedNotificationSign) return;
  // The field is emptied at once, so a new sign can be asked for before the old one is back in the
  // pool.
  NotificationSign& sign = *std::exchange(spawnedNotificationSign, nullptr);
  sign.GetObject().SetActive(false);
  // This may be in the middle of its parent's being switched off, so it changes parent later.
  if (!OnCompleteTimerController::InstanceExist() && !OnCompleteTimerController::CanCreateInstance()) return;
  OnCompleteTimerController::Instance().RunTimer(0, {&sign, [&sign] {
                                                       // The factory may be gone by the time the timer
                                                       // fires.
                                                       if (const auto factory = MainFactory::Instance())
                                                         factory->MakePrefabProductFree(sign);
                                                     }});
}

void NotificationSignSpawner::SetSignState(bool _present, Transform& _parent) {
  _present ? TrySetNotificationSign(_parent) : TryRemoveNotificationSign();
}

void NotificationSignSpawner::ForceSetSignInvisibility(bool _invisible) {
  // The flag is kept even when there is no sign, and applies to one spawned later.
  isForcedInvisible = _invisible;
  UpdateSignVisibility();
}

void NotificationSignSpawner::UpdateSignVisibility() {
  const Ref<NotificationManager> manager = NotificationManager::Instance();
  if (!spawnedNotificationSign || !manager) return;
  spawnedNotificationSign->GetObject().SetActive(manager->IsNotificationsVisible() && !isForcedInvisible);
}

}  // namespace Prototypes::Notifications
