#pragma once

#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Button;
}  // namespace engine

namespace Prototypes::MainMenu {

// Base of the menu's popups. Wherever it is authored, it is in front of the whole menu from its show to the end of its
// hide animation. A copy outside the menu keeps `useChangeToPopupsParent` off.
class MainMenuPopup : public PopupBase {
 public:
  void ShowPopup(const SettingsBase& _settings = {}) override;
  void HidePopup() override;

 protected:
  void StartAppearAnimation() override;
  virtual void StartHideAnimation();
  virtual void HideAnimationOver();

  Ref<PopupAnimation> showHideAnimation;

 private:
  void TryMoveToPopupsParent();
  void TryMoveBack();

  bool useChangeToPopupsParent = true;
  Ref<Transform> originalParent;  // Set only while it is away.
  int originalSiblingIndex = 0;
  BOOST_DESCRIBE_CLASS(MainMenuPopup, (PopupBase), (), (showHideAnimation), (useChangeToPopupsParent))
};

// Says that something needs a connection which the device lacks.
class NetworkErrorPopup : public MainMenuPopup {
 private:
  void OnCreate() override;

  Ref<Button> exitButton;
  BOOST_DESCRIBE_CLASS(NetworkErrorPopup, (MainMenuPopup), (), (), (exitButton))
};

}  // namespace Prototypes::MainMenu
