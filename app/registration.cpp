#include "app/registration.h"

#include "engine/runtime/register_engine.h"

namespace app {

void RegisterContentTypes() { engine::RegisterEngine(); }

}  // namespace app
