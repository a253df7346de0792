/*
 * Declares the one call that registers the tutorials' types.
 */
#pragma once

namespace Prototypes::Duvodoved {

void RegisterTutorials();

}  // namespace Prototypes::Duvodoved
