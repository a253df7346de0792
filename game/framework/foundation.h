#pragma once

// What nearly every file of the game needs.

#include "engine/engine.h"
#include "game/framework/diagnostics/logger.h"

namespace Prototypes {

using namespace engine;

}  // namespace Prototypes
