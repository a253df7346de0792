/*
 * Shows one group of missions and handles taps on its rows. A row tests its badge again when its
 * mission is set and when it is marked as completed. Showing the screen takes the menu's bottom
 * bar away, and hiding it brings the bar back. A tap either claims the rewards of a completed
 * mission or hides the screen and goes to the mission.
 */
#include "game/meta/missions/main_menu_missions_screen.h"

#include "engine/ui/canvas_group.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/popups/main_menu_ui.h"
#include "game/meta/notifications/notification_sign_spawner.h"

namespace Prototypes::Missions {

using MainMenu::MainMenuManager;

void MainMenuMissionsCollectionItem::SetMission(Ref<IMission> _mission) {
  MissionCollectionItem::SetMission(_mission);
  UpdateNotificationSign();
}

void MainMenuMissionsCollectionItem::MarkAsCompleted() {
  MissionCollectionItem::MarkAsCompleted();
  UpdateNotificationSign();
}

void MainMenuMissionsCollectionItem::UpdateNotificationSign() {
  // The spawner ignores a state that it already has, so this can run as often as needed.
  Notifications::NotificationSignSpawner::Of(GetObject())
      .SetSignState(GetMission().IsWaitingForClaim(), GetTransform());
}

void MainMenuMissionsScreen::OnCreate() {
  MissionsScreen::OnCreate();
  exitButton->OnClick.Add(this, &MainMenuMissionsScreen::HideScreen);
}

void MainMenuMissionsScreen::HideScreen() {
  MissionsScreen::HideScreen();
  MainMenuManager::UIManager().SetBottomUIState(true);
}

void MainMenuMissionsScreen::PlayShowAnimation() {
  graphics->SetActive(true);
  graphics->GetComponent<CanvasGroup>()->SetHitTarget(true);
  showHideAnimation->Show({});
  MainMenuManager::UIManager().SetBottomUIState(false);
}

void MainMenuMissionsScreen::PlayHideAnimation() {
  // Taps go to what is coming into view, so a screen that is fading cannot open or close anything.
  graphics->GetComponent<CanvasGroup>()->SetHitTarget(false);
  // The object goes off in the callback, since doing it at once would cut the animation short.
  showHideAnimation->Hide({this, [this] { graphics->SetActive(false); }});
}

void MainMenuMissionsScreen::OnCollectionItemButtonClicked(MissionCollectionItem& _item) {
  IMission& mission = _item.GetMission();
  // A row can offer a claim for a mission that midnight has reset since.
  if (!mission.IsCompleted()) {
    HideScreen();
    return mission.GoToMission();
  }
  MainMenuManager::UIManager().ShowRewardsPopup(mission.ClaimRewards(), {});
  openedMissionsCollection->MissionItemRewardClaimed(_item);
}

void MissionsGroupButton::ButtonClicked() {
  ButtonBase::ButtonClicked();
  // Hiding comes first because it turns the bottom bar on, while showing a screen turns it off.
  GetComponentInParents<MainMenuMissionsScreen>()->HideScreen();
  screen->OpenScreen();
}

}  // namespace Prototypes::Missions
