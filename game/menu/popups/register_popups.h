#pragma once

namespace Prototypes::MainMenu {

void RegisterPopups();

}  // namespace Prototypes::MainMenu
