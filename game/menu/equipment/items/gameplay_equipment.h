#pragma once

#include "game/menu/equipment/items/equipment_data.h"

namespace Prototypes::Equipment {

// Base of the object that a worn item becomes in a run.
class GameplayEquipment : public Component {
 public:
  virtual void Init(EquipmentPtr _data) {
    data = std::move(_data);
    isInitialized = true;
  }

  const EquipmentPtr& GetData() const { return data; }

 protected:
  EquipmentPtr data;
  bool isInitialized = false;

 private:
  BOOST_DESCRIBE_CLASS(GameplayEquipment, (Component), (), (), ())
};

}  // namespace Prototypes::Equipment
