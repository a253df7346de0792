#pragma once

namespace Prototypes::Duvodoved::Gameplay {

// Makes health, the enemies with their states and spawners, the grid and the scenery known to content.
void RegisterEnemies();

}  // namespace Prototypes::Duvodoved::Gameplay
