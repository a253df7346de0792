/*
 * Passes the clicks on its two buttons to the callbacks of the latest settings, and lets agreement
 * through once per showing.
 */
#include "game/framework/consent/privacy_popup.h"

#include "engine/ui/controls/button.h"

namespace Prototypes {

void PrivacyPopup::OnCreate() {
  agreeButton->OnClick.Add(this, &PrivacyPopup::OnAgreeButtonClicked);
  openTermsButton->OnClick.Add(this, &PrivacyPopup::OnOpenTermsButtonClicked);
}

void PrivacyPopup::ShowPopup(const SettingsBase& _popupSettings) {
  PopupBase::ShowPopup(_popupSettings);
  isOpen = true;
  // A copy is kept because the caller's record may be gone by the time a button is clicked.
  if (const auto* converted = TryConvertToSettings<PrivacyPopupSettings>(_popupSettings)) settings = *converted;
}

void PrivacyPopup::OnAgreeButtonClicked() {
  // The button can still be hit while the popup shrinks away.
  if (!std::exchange(isOpen, false)) return;
  HidePopup();
  settings.AgreeButtonClicked();
}

}  // namespace Prototypes
