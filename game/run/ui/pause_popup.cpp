/*
 * Connects two buttons to callbacks supplied by the opener. m_isPopupOpened gates showing, hiding
 * and reporting, so repeated calls have no effect.
 */
#include "game/run/ui/pause_popup.h"

#include "engine/ui/controls/button.h"

namespace Prototypes::Duvodoved::Gameplay {

void PausePopup::OnCreate() {
  continueButton->OnClick.Add(this, &PausePopup::ContinueButtonClicked);
  toMainMenuButton->OnClick.Add(this, &PausePopup::ToMainMenuButtonClicked);
}

void PausePopup::ShowPopup(const SettingsBase& _settings) {
  if (m_isPopupOpened) return;
  const Settings* settings = TryConvertToSettings<Settings>(_settings);
  if (!settings) return;
  PopupBase::ShowPopup(_settings);
  graphic->SetActive(true);
  m_isPopupOpened = true;
  showHideAnimation->Show({});
  m_pausePopupSettings = *settings;
}

void PausePopup::HidePopup() {
  if (!m_isPopupOpened) return;
  PopupBase::HidePopup();
  m_isPopupOpened = false;
  showHideAnimation->Hide({this, [this] { graphic->SetActive(false); }});
}

void PausePopup::DeactivateHomeButton() { toMainMenuButton->SetInteractable(false); }

// HidePopup clears the flag before the callback runs, so a second tap on either button while the
// hide animation plays reports nothing.
void PausePopup::CloseAndReport(const Callback<>& _report) {
  if (!m_isPopupOpened) return;
  HidePopup();
  _report();
}

}  // namespace Prototypes::Duvodoved::Gameplay
