/*
 * Registers the types of the kingdom, missions, notifications and menu tutorials in one call, each
 * area through its own function.
 */
#include "game/meta/register_meta.h"

#include "game/meta/kingdom/register_kingdom.h"
#include "game/meta/missions/register_missions.h"
#include "game/meta/notifications/register_notifications.h"
#include "game/meta/tutorials/register_menu_tutorials.h"

namespace Prototypes {

void RegisterMeta() {
  Kingdom::RegisterKingdom();
  Missions::RegisterMissions();
  Notifications::RegisterNotifications();
  Tutorial::RegisterMenuTutorials();
}

}  // namespace Prototypes
