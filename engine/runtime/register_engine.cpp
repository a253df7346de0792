#include "engine/runtime/register_engine.h"

namespace engine {

void RegisterEngine() {}

}  // namespace engine
