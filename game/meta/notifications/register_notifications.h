/*
 * Declares the one call that registers the notification types.
 */
#pragma once

namespace Prototypes::Notifications {

void RegisterNotifications();

}  // namespace Prototypes::Notifications
