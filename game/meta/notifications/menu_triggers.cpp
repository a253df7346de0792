/*
 * Decides when the menu's badges for missions and for free shop items are due. Both triggers work
 * their whole condition out again on each event that they listen to. The missions trigger searches
 * three groups for a reward to claim, while the shop trigger asks the shop screen, once a timer of
 * zero length has fired.
 */
#include "game/meta/notifications/menu_triggers.h"

#include "game/framework/time/on_complete_timer.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/shop/catalogue/shop_manager.h"
#include "game/menu/shop/shop_screen.h"
#include "game/meta/missions/main_menu_missions_manager.h"

namespace Prototypes::Notifications {

using namespace Missions;

void MissionsNotificationTrigger::Init() {
  NotificationTrigger::Init();
  MainMenuMissionBase::MissionCompleted.Add(this, &MissionsNotificationTrigger::ForcedTryDetectNotification);
  MainMenuMissionBase::MissionRewardCollected.Add(this, &MissionsNotificationTrigger::ForcedTryDetectNotification);
}

void MissionsNotificationTrigger::ForcedTryDetectNotification() {
  using enum MainMenuMissionType;
  for (const MainMenuMissionType group : {Daily, Weekly, Achievements}) {
    for (const Ref<IMission>& mission : MainMenuMissionsManager::Instance()->GetMainMenuMissionsOfType(group)) {
      // One match settles it, so the search ends here. The trigger goes off only when both loops
      // run out.
      if (mission->IsAllowedToUse() && mission->IsWaitingForClaim()) return TryActivateTrigger();
    }
  }
  TryDeactivateTrigger();
}

void ShopFreePurchaseTrigger::Init() {
  NotificationTrigger::Init();
  OnCompleteTimerController::Instance().RunTimer(0, {this, &ShopFreePurchaseTrigger::FrameWaitingDone});
}

void ShopFreePurchaseTrigger::FrameWaitingDone() {
  frameWaitingDone = true;
  Shop::ShopManager::OnPurchased.Add(this, &ShopFreePurchaseTrigger::ForcedTryDetectNotification);
  ForcedTryDetectNotification();
}

void ShopFreePurchaseTrigger::ForcedTryDetectNotification() {
  // Notification asks for a test right after Init, before the timer has fired. That request is
  // dropped, and FrameWaitingDone makes up for it.
  if (!frameWaitingDone) return;
  const Ref<MainMenu::Screen> shop = MainMenu::MainMenuManager::Instance()->GetScreen(MainMenu::ScreenType::Shop);
  SetTriggerState(shop->GetComponent<MainMenu::Shop::ShopScreen>()->IsFreePurchaseAvailable());
}

}  // namespace Prototypes::Notifications
