#pragma once

namespace Prototypes {

// The managers of the first scene that stand between the game and the SDK.
void RegisterShell();

}  // namespace Prototypes
