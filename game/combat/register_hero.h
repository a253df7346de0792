#pragma once

namespace Prototypes::Duvodoved::Gameplay {

// The hero's side of a fight: the player, abilities, weapons, projectiles and experience.
void RegisterHero();

}  // namespace Prototypes::Duvodoved::Gameplay
