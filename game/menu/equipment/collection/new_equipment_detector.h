#pragma once

#include <string_view>
#include <vector>

#include "game/framework/foundation.h"

namespace Prototypes::Equipment {

struct UniqueEquipmentData;

// Remembers, in the save, which items have arrived since a grid was last filled. The first grid creates it, and it then
// listens through every scene until the game ends.
class NewEquipmentCollectionItemsDetector : public Component {
 public:
  static constexpr std::string_view NEW_EQUIPMENT_SAVE_KEY = "new_detected_equipment_save_key";

  static Ref<NewEquipmentCollectionItemsDetector> Instance() { return instance; }
  static void TryCreateInstance();

  bool IsNewEquipment(int _equipmentId) const;
  void ClearNewEquipment();

 private:
  void OnCreate() override;

  void LoadNewEquipmentIds();
  void EquipmentAdded(const UniqueEquipmentData& _data);

  static inline Ref<NewEquipmentCollectionItemsDetector> instance;

  std::vector<int> cachedNewEquipmentIds;
  BOOST_DESCRIBE_CLASS(NewEquipmentCollectionItemsDetector, (Component), (), (), ())
};

}  // namespace Prototypes::Equipment
