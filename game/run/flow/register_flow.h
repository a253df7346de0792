/*
 * Declares the single call that registers the run flow's types.
 */
#pragma once

namespace Prototypes::Duvodoved::Gameplay {

void RegisterRunFlow();

}  // namespace Prototypes::Duvodoved::Gameplay
