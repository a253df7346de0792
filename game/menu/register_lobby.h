#pragma once

namespace Prototypes::MainMenu {

// The menu's manager and tabs, the lobby, and what a visit begins with.
void RegisterLobby();

}  // namespace Prototypes::MainMenu
