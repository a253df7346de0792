/*
 * Declares the one call that registers the cinematics' types.
 */
#pragma once

namespace Prototypes::Duvodoved::Cinematics {

void RegisterCinematics();

}  // namespace Prototypes::Duvodoved::Cinematics
