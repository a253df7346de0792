#pragma once

#include <vector>

#include "game/framework/ui/buttons/button_base.h"
#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes {
class JumpingUIAnimation;
}

namespace Prototypes::Equipment {

class EquipmentTypeIcon;
class RaritySettingsData;

// Shows what is worn in one slot, with an arrow while it can be levelled up. An empty one shows what it takes, and
// ignores taps.
class EquipmentSlot : public ButtonBase {
 public:
  static inline const Vec2 PREFERRED_ICON_SIZE{230, 230};
  static inline const Vec2 ORIGINAL_ICON_SIZE{140, 136};

  void SetData(EquipmentPtr _equipmentData, const RaritySettingsData& _raritySettings);
  void ResetSlot();

  bool IsEmpty() const { return equipmentData == nullptr; }
  Sprite GetIcon() const { return iconRenderer->GetSprite(); }
  EquipmentSlotType GetSlotType() const { return slotType; }
  const EquipmentPtr& GetData() const { return equipmentData; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetLook(Sprite _icon, Vec2 _iconBox, std::string _level);
  void UpdateArrow();

  Ref<Image> iconRenderer;
  Ref<Image> frameRenderer;
  Ref<Image> placeholderRenderer;
  EquipmentSlotType slotType{};
  Ref<EquipmentTypeIcon> equipmentTypeIcon;
  Ref<Label> levelText;
  Ref<JumpingUIAnimation> levelUpAvailableArrow;
  EquipmentPtr equipmentData;
  Sprite originalIcon;
  BOOST_DESCRIBE_CLASS(EquipmentSlot, (ButtonBase), (), (),
                       (iconRenderer, frameRenderer, placeholderRenderer, slotType, equipmentTypeIcon, levelText,
                        levelUpAvailableArrow))
};

// The slots as a set: it finds the one for an item, and passes on their taps.
class EquippedEquipmentSlotsController : public Tracked {
 public:
  EquippedEquipmentSlotsController(std::vector<Ref<EquipmentSlot>> _equipmentSlots,
                                   const RaritySettingsData& _rarityFramesSettings);

  Ref<EquipmentSlot> GetEquipmentSlotByType(EquipmentSlotType _slotType) const;
  void ShowEquipmentVisuals(const EquipmentPtr& _data) const;
  void RemoveEquipmentVisuals(const EquipmentData& _data) const;
  void RemoveAllEquipmentVisuals() const;

  Event<EquipmentSlot&> OnSlotClick;

 private:
  std::vector<Ref<EquipmentSlot>> equipmentSlots;
  const RaritySettingsData& rarityFramesSettings;
};

}  // namespace Prototypes::Equipment
