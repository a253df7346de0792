/*
 * Declares the single call that registers the menu's tutorial types.
 */
#pragma once

namespace Prototypes::Tutorial {

void RegisterMenuTutorials();

}  // namespace Prototypes::Tutorial
