#pragma once

#include <optional>

#include "game/menu/equipment/info/price_description.h"
#include "game/menu/equipment/info/stats.h"
#include "game/menu/popups/main_menu_popup.h"

namespace engine {
class Button;
}

namespace Prototypes::Equipment {

class EquipmentResetPopup;
class EquipmentTypeIcon;
class LevelUpAnimation;
class UpgradeButton;

// The card of one item, with its stats and the price of its next level. It changes nothing itself: it reports its
// buttons, and whoever opened it acts and hands the changed item back. Only the confirm button has to exist.
class EquipmentInfoPopup : public MainMenu::MainMenuPopup {
 public:
  enum class PopupType { EquipItem, UnequipItem, ForceEquipItem };

  struct PopupSettings : SettingsBase {
    EquipmentPtr EquipmentData;
    EquipmentInfoPopup::PopupType PopupType{};
    Callback<> OnConfirmClicked;
    Callback<> OnExitClicked;
    Callback<> OnUpgradeClicked;
    Callback<> OnResetClicked;
  };

  void ShowPopup(const SettingsBase& _popupSettings) override;
  void HidePopup() override;

  void SetEquipmentData(EquipmentPtr _data);
  void EquipmentUpgraded(EquipmentPtr _data);
  // Also takes the dimmed background back from the popups that were shown over this one.
  void EquipmentResetted(EquipmentPtr _data);

  void PlayLevelUpAnimation();
  void StopLevelUpAnimation();

  Button& GetConfirmationButton() const { return *confirmationButton; }
  Vec3 GetConfirmationButtonPosition() const;
  float GetShowHideAnimationTime() const;

 private:
  void OnCreate() override;

  void SetInfo(const EquipmentData& _data);
  void SetListenersState(bool _isListening);
  void ConfirmClicked();
  void UpgradeClicked();
  void ResetClicked();

  Ref<LevelUpAnimation> levelUpAnimation;
  Ref<Image> icon;
  Ref<Image> iconFrameRenderer;
  Ref<EquipmentTypeIcon> equipmentTypeIcon;
  Ref<Label> nameText;
  Ref<Label> rarityText;
  Ref<Label> levelText;
  Ref<Label> descriptionText;
  Ref<Transform> statsParent;
  Ref<Stats> statsPrefab;
  Ref<Label> confirmationButtonText;
  Ref<Button> confirmationButton;
  AudioEvent equipConfirmSFX;
  AudioEvent unequipConfirmSFX;
  Ref<UpgradeButton> upgradeButton;
  Ref<Transform> priceParent;
  Ref<PriceDescription> priceDescriptionPrefab;
  Ref<Button> resetButton;
  Ref<EquipmentResetPopup> resetPopup;
  AudioEvent resetButtonClickedSFX;
  Ref<Button> exitButton;

  std::optional<StatsSpawner> statsSpawner;
  std::optional<PriceSpawner> priceSpawner;
  PopupSettings settings;
  AudioEvent confirmationSFX;
  float originalNameFontSize = 0;
  BOOST_DESCRIBE_CLASS(EquipmentInfoPopup, (MainMenu::MainMenuPopup), (), (),
                       (levelUpAnimation, icon, iconFrameRenderer, equipmentTypeIcon, nameText, rarityText, levelText,
                        descriptionText, statsParent, statsPrefab, confirmationButtonText, confirmationButton,
                        equipConfirmSFX, unequipConfirmSFX, upgradeButton, priceParent, priceDescriptionPrefab,
                        resetButton, resetPopup, resetButtonClickedSFX, exitButton))
};

}  // namespace Prototypes::Equipment
