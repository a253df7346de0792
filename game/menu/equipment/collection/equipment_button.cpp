/*
 * Turns an item into the look of a pooled cell and passes on taps only while the cell holds an
 * item. The settings derive the icon, frame and level text, and SetSettings draws them and keeps
 * the item. ResetAndHide drops it again, which is what makes the cell an empty place.
 */
#include "game/menu/equipment/collection/equipment_button.h"

#include "game/menu/equipment/collection/equipment_type_icon.h"
#include "game/menu/equipment/items/rarity_settings_data.h"

namespace Prototypes::Equipment {

EquipmentButton::EquipmentSettings::EquipmentSettings(EquipmentPtr _data,
                                                      const RaritySettingsData& _rarityIconsSettings,
                                                      Sprite _equipmentTypeIcon, bool _newEquipment)
    : Data(std::move(_data)),
      RarityIconsSettings(_rarityIconsSettings),
      EquipmentTypeIcon(_equipmentTypeIcon),
      NewEquipment(_newEquipment) {
  // Reads Data because _data has already been moved from. The item must not be null.
  Icon = Data->ConstantEquipmentData->GetIcon();
  CustomFrame = RarityIconsSettings.GetRarityFrame(Data->GetRarity());
  Text = fmt::format("Lv.{}", Data->GetLevel());
}

void EquipmentButton::SetSettings(const Settings& _settings) {
  CollectionButton::SetSettings(_settings);
  const auto* settings = dynamic_cast<const EquipmentSettings*>(&_settings);
  // Set for any kind of settings, so a reused cell can't keep the sign of an earlier item.
  newEquipmentSignRenderer->GetObject().SetActive(settings && settings->NewEquipment);
  if (!settings) return equipmentTypeIcon->Hide();
  data = settings->Data;
  equipmentTypeIcon->Show(settings->EquipmentTypeIcon, settings->RarityIconsSettings.GetRarityColor(data->GetRarity()));
}

void EquipmentButton::Show() {
  graphic->SetActive(true);
  onScreen = true;
}

void EquipmentButton::ResetAndHide() {
  graphic->SetActive(false);
  data.reset();
  onScreen = false;
}

void EquipmentButton::ButtonClicked() {
  if (!data) return;
  // A listener may empty this cell, so the item must not be relied on after the event.
  OnEquipmentButtonClicked.Raise(*this);
  CollectionButton::ButtonClicked();
}

}  // namespace Prototypes::Equipment
