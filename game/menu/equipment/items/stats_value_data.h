#pragma once

#include <boost/describe.hpp>

namespace Prototypes {

BOOST_DEFINE_ENUM_CLASS(StatsType, None, Damage, Health, Cooldown, ProjectileSpeed, EffectDuration, Armor, PickupRange,
                        HpGeneration, DamageMultiplier)

BOOST_DEFINE_ENUM_CLASS(StatsValueType, Amount, Percent)

// The values are the sign of the change. A total, which changes nothing, carries Operation{}.
enum class Operation : int { Remove = -1, Add = 1 };
BOOST_DESCRIBE_ENUM(Operation, Remove, Add)

// One change of a stat, as items, kingdom products and passives hand it to the hero or a weapon.
struct StatsValueData {
  Prototypes::StatsType StatsType{};
  float Value = 0;  // A magnitude; the operation gives the sign.
  StatsValueType ValueType{};
  Prototypes::Operation Operation{};

  bool operator==(const StatsValueData&) const = default;
  BOOST_DESCRIBE_CLASS(StatsValueData, (), (StatsType, Value, ValueType, Operation), (), ())
};

}  // namespace Prototypes
