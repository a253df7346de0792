#pragma once

#include <string>
#include <string_view>

#include "game/meta/kingdom/data/kingdom_house_data.h"

namespace Prototypes::Kingdom {

// The saved state of each house.
struct KingdomSaver {
  static constexpr std::string_view HOUSE_STATE_SAVE_KEY_PART = "kingdom_house_state_";

  static std::string GetHouseStateSaveKey(HouseName _houseName);
  // Destroyed when never saved. A damaged save may give a value that has no name.
  static HouseState GetHouseState(HouseName _houseName);
  static void SetHouseState(HouseName _houseName, HouseState _state);
};

}  // namespace Prototypes::Kingdom
