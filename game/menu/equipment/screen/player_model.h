#pragma once

#include <vector>

#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Equipment {

// The place on the hero's figure where the item of one slot is shown.
class PlayerModelEquipmentSlot : public Component {
 public:
  EquipmentSlotType GetSlotType() const { return slotType; }

  // Takes the model over, in place of the one before.
  void SetEquipment(Object& _model, const EquipmentData& _data);
  void RemoveEquipment();

 private:
  EquipmentSlotType slotType{};
  Ref<Object> equipmentModel;
  BOOST_DESCRIBE_CLASS(PlayerModelEquipmentSlot, (Component), (), (), (slotType))
};

// The hero's figure, dressed in the worn items.
class PlayerModel : public Component {
 public:
  void SetEquipment(const EquipmentData& _data);
  void RemoveEquipment(const EquipmentData& _data);
  void RemoveAllEquipment();

  Ref<PlayerModelEquipmentSlot> GetModelEquipmentSlotByType(EquipmentSlotType _slotType) const;

 private:
  std::vector<Ref<PlayerModelEquipmentSlot>> equipmentSlots;
  BOOST_DESCRIBE_CLASS(PlayerModel, (Component), (), (), (equipmentSlots))
};

}  // namespace Prototypes::Equipment
