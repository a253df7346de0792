#include "app/registration.h"

#include "engine/runtime/register_engine.h"
#include "game/framework/register_framework.h"

namespace app {

void RegisterContentTypes() {
  engine::RegisterEngine();
  Prototypes::RegisterFramework();
}

}  // namespace app
