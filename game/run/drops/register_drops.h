/*
 * Declares the call that registers the drop and chest types.
 */
#pragma once

namespace Prototypes::Duvodoved::Gameplay {

void RegisterDrops();

}  // namespace Prototypes::Duvodoved::Gameplay
