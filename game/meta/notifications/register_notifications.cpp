/*
 * Registers the types behind the menu's badges with the type registry: the manager, paths and
 * signs first, then the triggers of the menu and of the kingdom.
 */
#include "game/meta/notifications/register_notifications.h"

#include "engine/content/type_registry.h"
#include "game/meta/notifications/kingdom_triggers.h"
#include "game/meta/notifications/menu_triggers.h"
#include "game/meta/notifications/notification.h"
#include "game/meta/notifications/notification_manager.h"
#include "game/meta/notifications/notification_sign_spawner.h"
#include "game/meta/notifications/notification_trigger.h"

namespace Prototypes::Notifications {

void RegisterNotifications() {
  RegisterTypes<NotificationManager, Notification, Navigator, NotificationSign, NotificationSignSpawner>();
  // NotificationTrigger itself is left out: it has a pure virtual method, so no object of it can
  // be created.
  RegisterTypes<MissionsNotificationTrigger, ShopFreePurchaseTrigger>();
  RegisterTypes<KingdomHouseNotificationTrigger, KingdomGeneratorHouseNotificationTrigger,
                KingdomShopNotificationTrigger, NewVillagerUnlockedNotificationTrigger>();
}

}  // namespace Prototypes::Notifications
