/*
 * Declares the one call that registers the goal and portal types.
 */
#pragma once

namespace Prototypes::Duvodoved::Gameplay {

void RegisterGoals();

}  // namespace Prototypes::Duvodoved::Gameplay
