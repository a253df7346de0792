#include "game/meta/register_meta.h"

#include "game/meta/notifications/register_notifications.h"

namespace Prototypes {

void RegisterMeta() { Notifications::RegisterNotifications(); }

}  // namespace Prototypes
