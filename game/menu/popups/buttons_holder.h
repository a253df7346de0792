#pragma once

#include <string_view>
#include <vector>

#include "game/framework/ui/buttons/button_base.h"

namespace Prototypes::MainMenu {

// What content calls the buttons that the menu's tutorials point at.
struct ButtonsIdentifiers {
  static constexpr std::string_view OPEN_EQUIPMENT_SCREEN_BUTTON_IDENTIFIER = "OpenEquipmentScreen";
  static constexpr std::string_view OPEN_KINGDOM_SCREEN_BUTTON_IDENTIFIER = "OpenKingdomScreen";
  static constexpr std::string_view OPEN_LOBBY_SCREEN_BUTTON_IDENTIFIER = "OpenLobbyScreen";
  static constexpr std::string_view OPEN_SHOP_SCREEN_BUTTON_IDENTIFIER = "OpenShopScreen";
  static constexpr std::string_view LOBBY_GAMEPLAY_START_BUTTON_IDENTIFIER = "GameplayStart";
  static constexpr std::string_view LOBBY_STAGE_SELECTION_BUTTON_IDENTIFIER = "StageSelectionStart";
};

// The buttons that were active below an object when this was made. A plain engine button is given a ButtonBase.
class ButtonsHolder {
 public:
  explicit ButtonsHolder(const Object& _root);

  Ref<ButtonBase> TryGetButtonByIdentifier(std::string_view _identifier, bool _logError = true) const;

 private:
  std::vector<Ref<ButtonBase>> buttons;
};

}  // namespace Prototypes::MainMenu
