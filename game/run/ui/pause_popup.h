#pragma once

#include "game/combat/abilities/abilities_controller.h"
#include "game/framework/ui/popups/popup_animation.h"
#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Button;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// Shows the hero's abilities while the run stands still, and offers to go on or to leave.
class PausePopup : public PopupBase {
 public:
  struct Settings : SettingsBase {
    AbilitiesController::ActiveAbilities CurrentAbilities;
    Callback<> OnContinueButtonClicked;
    Callback<> OnToMainMenuButtonClicked;
  };

  // Ignored while it is open.
  void ShowPopup(const SettingsBase& _settings) override;
  void HidePopup() override;
  void DeactivateHomeButton();

 private:
  void OnCreate() override;
  void ContinueButtonClicked() { CloseAndReport(m_pausePopupSettings.OnContinueButtonClicked); }
  void ToMainMenuButtonClicked() { CloseAndReport(m_pausePopupSettings.OnToMainMenuButtonClicked); }
  void CloseAndReport(const Callback<>& _report);

  Ref<Button> continueButton;
  Ref<Button> toMainMenuButton;
  Ref<ShowHidePopupAnimation> showHideAnimation;
  bool m_isPopupOpened = false;
  Settings m_pausePopupSettings;
  BOOST_DESCRIBE_CLASS(PausePopup, (PopupBase), (), (), (continueButton, toMainMenuButton, showHideAnimation))
};

}  // namespace Prototypes::Duvodoved::Gameplay
