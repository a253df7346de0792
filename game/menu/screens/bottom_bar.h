#pragma once

#include "engine/ui/image.h"
#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/screens/screen.h"

namespace Prototypes::MainMenu {

// The button of one tab, lit while that tab is the active one.
class BottomBarButton : public ButtonBase {
 public:
  ScreenType GetScreenType() const { return screenType; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void FollowActiveScreen();
  void NewScreenOpened(ScreenType _screenType);

  ScreenType screenType = ScreenType::Shop;
  Ref<Image> background;
  Sprite activeBackground;
  Sprite inactiveBackground;
  bool isStarted = false;
  BOOST_DESCRIBE_CLASS(BottomBarButton, (ButtonBase), (), (),
                       (screenType, background, activeBackground, inactiveBackground))
};

// The row of tab buttons. A tap on one asks the menu for its tab.
class BottomBar : public Component {
 public:
  Ref<BottomBarButton> GetButtonByScreenType(ScreenType _screenType) const;

 private:
  void OnCreate() override;

  Ref<Object> buttonsParent;
  std::vector<Ref<BottomBarButton>> buttons;
  BOOST_DESCRIBE_CLASS(BottomBar, (Component), (), (), (buttonsParent))
};

}  // namespace Prototypes::MainMenu
