#pragma once

#include "game/menu/equipment/collection/collection_button.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Equipment {

class EquipmentTypeIcon;
class RaritySettingsData;

// The cell of an item, or an empty place that ignores taps. Cells are pooled, so whoever hears of a tap takes the item
// at once.
class EquipmentButton : public CollectionButton {
 public:
  struct EquipmentSettings : Settings {
    EquipmentSettings(EquipmentPtr _data, const RaritySettingsData& _rarityIconsSettings, Sprite _equipmentTypeIcon,
                      bool _newEquipment);

    EquipmentPtr Data;
    const RaritySettingsData& RarityIconsSettings;
    Sprite EquipmentTypeIcon;
    bool NewEquipment;
  };

  void SetSettings(const Settings& _settings) override;
  virtual void Show();
  virtual void ResetAndHide();

  // Null for an empty place.
  const EquipmentPtr& GetData() const { return data; }
  bool IsOnScreen() const { return onScreen; }

  Event<EquipmentButton&> OnEquipmentButtonClicked;

 protected:
  void ButtonClicked() override;

  Ref<Object> graphic;

 private:
  Ref<Image> newEquipmentSignRenderer;
  Ref<EquipmentTypeIcon> equipmentTypeIcon;
  EquipmentPtr data;
  bool onScreen = false;
  BOOST_DESCRIBE_CLASS(EquipmentButton, (CollectionButton), (), (graphic),
                       (newEquipmentSignRenderer, equipmentTypeIcon))
};

}  // namespace Prototypes::Equipment
