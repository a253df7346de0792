#pragma once

#include "game/framework/ui/popups/popup_base.h"

namespace engine {
class Button;
}

namespace Prototypes {

// What the consent popup's two buttons do.
struct PrivacyPopupSettings : SettingsBase {
  Callback<> AgreeButtonClicked;
  Callback<> OpenTermsButtonClicked;
};

// Asks a new player to agree to the terms. Reading them leaves it open.
class PrivacyPopup : public PopupBase {
 public:
  void ShowPopup(const SettingsBase& _popupSettings) override;

 private:
  void OnCreate() override;
  void OnAgreeButtonClicked();
  void OnOpenTermsButtonClicked() { settings.OpenTermsButtonClicked(); }

  Ref<Button> agreeButton;
  Ref<Button> openTermsButton;
  PrivacyPopupSettings settings;
  bool isOpen = false;
  BOOST_DESCRIBE_CLASS(PrivacyPopup, (PopupBase), (), (), (agreeButton, openTermsButton))
};

}  // namespace Prototypes
