#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/framework/effects/custom_particle.h"
#include "game/menu/popups/main_menu_popup.h"

namespace Prototypes::MainMenu {

// A closed chest and a button to claim it. The chest shakes harder and harder, then bursts.
class PreRegistrationGiftPopup : public MainMenuPopup {
 public:
  struct Settings : SettingsBase {
    // After the burst, as the popup starts to hide.
    Callback<> PopupCompleted;
  };

  void ShowPopup(const SettingsBase& _popupSettings) override;

 private:
  void OnCreate() override;
  void Claim();
  void OpenChest(Vec3 _restingPlace);

  Ref<Button> claimButton;
  Ref<Image> chestImage;
  Ref<CustomUIParticles> chestOpenParticlesPrefab;
  Settings settings;
  BOOST_DESCRIBE_CLASS(PreRegistrationGiftPopup, (MainMenuPopup), (), (),
                       (claimButton, chestImage, chestOpenParticlesPrefab))
};

}  // namespace Prototypes::MainMenu
