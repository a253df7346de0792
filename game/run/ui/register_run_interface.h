/*
 * Declares the one call that registers the run's interface types.
 */
#pragma once

namespace Prototypes::Duvodoved::Gameplay {

void RegisterRunInterface();

}  // namespace Prototypes::Duvodoved::Gameplay
