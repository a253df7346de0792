#include "game/meta/register_meta.h"

#include "game/meta/missions/register_missions.h"
#include "game/meta/notifications/register_notifications.h"

namespace Prototypes {

void RegisterMeta() {
  Missions::RegisterMissions();
  Notifications::RegisterNotifications();
}

}  // namespace Prototypes
