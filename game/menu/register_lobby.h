#pragma once

namespace Prototypes::MainMenu {

// The menu's manager and tabs, the lobby, the shop, and what a visit begins with.
void RegisterLobby();

}  // namespace Prototypes::MainMenu
