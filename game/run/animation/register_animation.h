#pragma once

namespace Prototypes::Duvodoved::Gameplay {

// Makes the keyframe animators, the damage numbers and the depth sorter known to content.
void RegisterRunAnimation();

}  // namespace Prototypes::Duvodoved::Gameplay
