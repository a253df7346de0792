/*
 * Keeps the tab buttons in step with the menu. BottomBar makes a tap open the button's tab, while
 * each button listens for newly opened screens and swaps its own background, so the highlight
 * follows the menu and not the tap.
 */
#include "game/menu/screens/bottom_bar.h"

#include "game/menu/main_menu_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::MainMenu {

void BottomBarButton::OnFirstFrame() {
  ButtonBase::OnFirstFrame();
  FollowActiveScreen();
  isStarted = true;
}

void BottomBarButton::OnEnable() {
  // An enable before the first frame is left to OnFirstFrame, which would otherwise add the
  // listener a second time. Later ones subscribe again because OnDisable removed it.
  if (isStarted) FollowActiveScreen();
}

void BottomBarButton::OnDisable() {
  if (const auto menu = MainMenuManager::Instance()) menu->RemoveOnNewScreenOpenedListener(this);
}

void BottomBarButton::FollowActiveScreen() {
  MainMenuManager& menu = *MainMenuManager::Instance();
  menu.AddOnNewScreenOpenedListener({this, &BottomBarButton::NewScreenOpened});
  // Catches up with a tab that was opened while the button was not listening.
  NewScreenOpened(menu.GetActiveScreen());
}

void BottomBarButton::NewScreenOpened(ScreenType _screenType) {
  background->SetSprite(_screenType == screenType ? activeBackground : inactiveBackground);
}

void BottomBar::OnCreate() {
  buttons = buttonsParent->GetComponentsInChildren<BottomBarButton>();
  for (const Ref<BottomBarButton>& button : buttons) {
    button->OnClick.Add(this, [type = button->GetScreenType()] { MainMenuManager::Instance()->OpenScreen(type); });
  }
}

Ref<BottomBarButton> BottomBar::GetButtonByScreenType(ScreenType _screenType) const {
  for (const Ref<BottomBarButton>& button : buttons) {
    if (button->GetScreenType() == _screenType) return button;
  }
  Logger::Log("Bottom bar button not found, " + platform::EnumName(_screenType));
  return nullptr;
}

}  // namespace Prototypes::MainMenu
