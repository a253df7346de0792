#pragma once

#include "game/menu/popups/main_menu_popup.h"

namespace engine {
class Button;
}

namespace Prototypes::MainMenu {
class MainMenuUI;
}

namespace Prototypes::Duvodoved::MainMenu {

struct ContinueStagePopupSettings : SettingsBase {
  Callback<> ConfirmClicked;
  Callback<> CancelClicked;
};

// Asks whether to go on with an interrupted run. It answers once each time that it is shown.
class ContinueStagePopup : public Prototypes::MainMenu::MainMenuPopup {
 public:
  void ShowPopup(const SettingsBase& _settings) override;

 private:
  void OnCreate() override;
  void Answer(Callback<> _answer);

  Ref<Button> confirmationButton;
  Ref<Button> cancelButton;
  ContinueStagePopupSettings settings;
  bool isOpen = false;
  BOOST_DESCRIBE_CLASS(ContinueStagePopup, (MainMenuPopup), (), (), (confirmationButton, cancelButton))
};

// The first step of the menu's start-up.
struct ContinuePreviousStageHandler {
  // Calls back with whether to continue a saved run; at once, with false, when there is none. Declining deletes it.
  static void TryOffer(Prototypes::MainMenu::MainMenuUI& _ui, Callback<bool> _continuePreviousStage);
};

}  // namespace Prototypes::Duvodoved::MainMenu
