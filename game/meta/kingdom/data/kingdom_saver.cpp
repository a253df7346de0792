/*
 * Stores each house's state as an integer under a key that ends in the house's name, such as
 * kingdom_house_state_Church. Renaming a house or reordering HouseState would make existing saves
 * read wrongly.
 */
#include "game/meta/kingdom/data/kingdom_saver.h"

#include "game/framework/save/save_manager.h"
#include "platform/text/enum_names.h"

namespace Prototypes::Kingdom {

std::string KingdomSaver::GetHouseStateSaveKey(HouseName _houseName) {
  return std::string(HOUSE_STATE_SAVE_KEY_PART) + platform::EnumName(_houseName);
}

HouseState KingdomSaver::GetHouseState(HouseName _houseName) {
  return static_cast<HouseState>(SaveManager::GetInt(GetHouseStateSaveKey(_houseName)));
}

void KingdomSaver::SetHouseState(HouseName _houseName, HouseState _state) {
  SaveManager::SetInt(GetHouseStateSaveKey(_houseName), static_cast<int>(_state));
}

}  // namespace Prototypes::Kingdom
