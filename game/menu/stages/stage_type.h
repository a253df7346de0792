#pragma once

#include <boost/describe.hpp>

namespace Prototypes {

// In the order of play. The numbers are in players' saves.
BOOST_DEFINE_ENUM_CLASS(StageType, Outskirts, Meadows, Desert, Underworld, Forest, Redterra, Dustbowl, Frost)

inline constexpr int STAGE_COUNT = static_cast<int>(StageType::Frost) + 1;

}  // namespace Prototypes
