/*
 * Draws the item card and passes its clicks to the callbacks in the settings it was shown with.
 * ShowPopup stores those settings, connects the buttons and fills the card through
 * SetEquipmentData, which also serves the redraws after an upgrade or a reset. OnCreate has to run
 * before that, because it builds the stat and price spawners the fill relies on.
 */
#include "game/menu/equipment/info/equipment_info_popup.h"

#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/sizing/ui_utility.h"
#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/equipment/info/equipment_reset_popup.h"
#include "game/menu/equipment/info/level_up_animation.h"
#include "game/menu/equipment/info/upgrade_button.h"
#include "game/menu/equipment/inventory/equipment_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Equipment {
namespace {

const Vec2 NAME_BOX_SIZE{544, 76};

}  // namespace

void EquipmentInfoPopup::OnCreate() {
  // The authored size is kept because SetInfo refits the name, and so may change the font size,
  // for each item.
  originalNameFontSize = nameText->GetFontSize();
  statsSpawner.emplace(statsPrefab, statsParent);
  priceSpawner.emplace(priceDescriptionPrefab, priceParent);
}

void EquipmentInfoPopup::ShowPopup(const SettingsBase& _popupSettings) {
  const auto* shown = TryConvertToSettings<PopupSettings>(_popupSettings);
  // Returning before the base call leaves the popup as it was when the settings are of another
  // type.
  if (!shown) return;
  MainMenuPopup::ShowPopup(_popupSettings);
  // Has to come before the fill, since SetInfo and the price check both read the popup type from
  // here.
  settings = *shown;
  equipmentTypeIcon->Show(*settings.EquipmentData);
  SetListenersState(true);
  SetEquipmentData(settings.EquipmentData);
}

void EquipmentInfoPopup::HidePopup() {
  // Disconnected first, so no click on a closing card reaches the callbacks.
  SetListenersState(false);
  StopLevelUpAnimation();
  MainMenuPopup::HidePopup();
}

void EquipmentInfoPopup::SetEquipmentData(EquipmentPtr _data) {
  // Replaces the stored item as well, so a later click on reset asks about the item as it is now,
  // not as it was when the card opened.
  settings.EquipmentData = _data;
  SetInfo(*_data);
  statsSpawner->SetStats(*_data);

  // An item at its maximum level has no next price, and a forced equip shows none either. Both
  // pass an empty list, which hides the price area.
  const bool hasPrice =
      settings.PopupType != PopupType::ForceEquipItem && !EquipmentManager::Instance()->IsMaxLevelEquipment(*_data);
  priceSpawner->SetPrices(hasPrice ? _data->GetLevelUpPrices() : std::vector<PriceData>());
  if (resetButton) resetButton->GetObject().SetActive(_data->GetLevel() > 1);
  if (upgradeButton) upgradeButton->SetData(_data);
}

void EquipmentInfoPopup::SetInfo(const EquipmentData& _data) {
  const ConstantEquipmentData& definition = *_data.ConstantEquipmentData;
  const RaritySettingsData& rarities = EquipmentManager::Instance()->GetRaritySettings();
  icon->SetSprite(definition.GetIcon());
  iconFrameRenderer->SetSprite(rarities.GetRarityFrame(_data.GetRarity()));

  // Back to the authored size before fitting, or a short name shown after a long one would start
  // from the size left by the long one.
  nameText->SetFontSize(originalNameFontSize);
  nameText->SetText(definition.GetEquipmentName());
  UIUtility::SetTextFontForPreferedSize(*nameText, NAME_BOX_SIZE.x, NAME_BOX_SIZE.y);

  rarityText->SetText(platform::EnumName(_data.GetRarity()));
  rarityText->SetColor(rarities.GetRarityColor(_data.GetRarity()));
  levelText->SetText(fmt::format("Level: {}/{}", _data.GetLevel(), rarities.GetRarityMaxLevel(_data.GetRarity())));
  descriptionText->SetText(definition.GetDescription());

  // EquipItem and ForceEquipItem share the same text and sound. The sound is only chosen here;
  // ConfirmClicked plays it.
  const bool isWorn = settings.PopupType == PopupType::UnequipItem;
  confirmationButtonText->SetText(isWorn ? "Unequip" : "Equip");
  confirmationSFX = isWorn ? unequipConfirmSFX : equipConfirmSFX;
}

void EquipmentInfoPopup::EquipmentUpgraded(EquipmentPtr _data) {
  // The redraw comes first because the animation picks its rows from the stats that are active at
  // that moment.
  SetEquipmentData(std::move(_data));
  PlayLevelUpAnimation();
}

void EquipmentInfoPopup::EquipmentResetted(EquipmentPtr _data) {
  SetEquipmentData(std::move(_data));
  SetPopupsBackgroundState(true);
}

void EquipmentInfoPopup::PlayLevelUpAnimation() { levelUpAnimation->Play(statsSpawner->GetActiveStats()); }

void EquipmentInfoPopup::StopLevelUpAnimation() { levelUpAnimation->Reset(); }

Vec3 EquipmentInfoPopup::GetConfirmationButtonPosition() const {
  return confirmationButton->GetTransform().GetPosition();
}

float EquipmentInfoPopup::GetShowHideAnimationTime() const { return showHideAnimation->GetAnimationsMaxTime(); }

// Missing buttons are skipped. Each handler is removed before it is added, so showing the card
// again without hiding it does not make one click count twice.
void EquipmentInfoPopup::SetListenersState(bool _isListening) {
  const auto wire = [&](const auto& _button, auto _handler) {
    if (!_button) return;
    _button->OnClick.Remove(this);
    if (_isListening) _button->OnClick.Add(this, _handler);
  };
  wire(confirmationButton, &EquipmentInfoPopup::ConfirmClicked);
  wire(upgradeButton, &EquipmentInfoPopup::UpgradeClicked);
  wire(resetButton, &EquipmentInfoPopup::ResetClicked);
  wire(exitButton, [this] { settings.OnExitClicked(); });
}

void EquipmentInfoPopup::ConfirmClicked() {
  AudioManager::PostEvent(confirmationSFX);
  settings.OnConfirmClicked();
}

void EquipmentInfoPopup::UpgradeClicked() {
  // Flashes before the callback runs, so the rows are judged by the balance at the click, before
  // an upgrade can spend it or redraw the prices.
  priceSpawner->FlashUnpayablePrices();
  settings.OnUpgradeClicked();
}

void EquipmentInfoPopup::ResetClicked() {
  AudioManager::PostEvent(resetButtonClickedSFX);
  EquipmentResetPopup::ResetPopupSettings question;
  question.EquipmentToLevelDown = settings.EquipmentData;
  question.Rewards = EquipmentResetPopup::GetEquipmentLevelDownRewardData(settings.EquipmentData);
  question.OnResetClicked = settings.OnResetClicked;
  // Backing out returns the background to this card here; after a confirmed reset
  // EquipmentResetted does it.
  question.OnExitClicked = {this, [this] { SetPopupsBackgroundState(true); }};
  resetPopup->ShowPopup(question);
}

}  // namespace Prototypes::Equipment
