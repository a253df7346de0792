#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Prototypes::Equipment {

BOOST_DEFINE_ENUM_CLASS(EquipmentSlotType, Weapon, Armor, Glove, Boots)

// Ordered, and saved as its number.
BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Great, Rare, Epic, Legendary)

// The saved part of one owned item.
struct UniqueEquipmentData {
  std::string ConstantDataIndentifier;
  int EquipmentId = 0;  // The item's identity; 0 stands for no item.
  Equipment::Rarity Rarity{};
  int Level = 0;

  bool operator==(const UniqueEquipmentData&) const = default;
  BOOST_DESCRIBE_CLASS(UniqueEquipmentData, (), (ConstantDataIndentifier, EquipmentId, Rarity, Level), (), ())
};

}  // namespace Prototypes::Equipment
