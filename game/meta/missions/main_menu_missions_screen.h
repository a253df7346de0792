#pragma once

#include "game/framework/ui/buttons/button_base.h"
#include "game/meta/missions/framework/missions_screen.h"
#include "game/meta/missions/main_menu_mission_base.h"

namespace Prototypes::Missions {

// A row that carries a badge while its reward waits to be claimed.
class MainMenuMissionsCollectionItem : public MissionCollectionItem {
 public:
  void SetMission(Ref<IMission> _mission) override;
  void MarkAsCompleted() override;

 private:
  void UpdateNotificationSign();

  BOOST_DESCRIBE_CLASS(MainMenuMissionsCollectionItem, (MissionCollectionItem), (), (), ())
};

// The menu's screen of one group of missions. It takes the bottom bar away while it is open, and pays what is claimed.
class MainMenuMissionsScreen : public MissionsScreen<MainMenuMissionType> {
 public:
  void HideScreen() override;

 private:
  void OnCreate() override;
  void OnCollectionItemButtonClicked(MissionCollectionItem& _item) override;
  void PlayShowAnimation() override;
  void PlayHideAnimation() override;

  Ref<Object> graphics;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  Ref<Button> exitButton;
  BOOST_DESCRIBE_CLASS(MainMenuMissionsScreen, (MissionsScreen), (), (), (graphics, showHideAnimation, exitButton))
};

// Leads from the screen that it is on to another group's.
class MissionsGroupButton : public ButtonBase {
 private:
  void ButtonClicked() override;

  Ref<MainMenuMissionsScreen> screen;
  BOOST_DESCRIBE_CLASS(MissionsGroupButton, (ButtonBase), (), (), (screen))
};

}  // namespace Prototypes::Missions
