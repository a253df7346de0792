#include "game/framework/register_framework.h"

#include "engine/content/type_registry.h"
#include "game/framework/data/data_holder.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/pools/prefab_factory.h"
#include "game/framework/save/save_manager.h"

namespace Prototypes {

void RegisterFramework() { RegisterTypes<DataHolder, MainFactory, PrefabReference, SaveManager>(); }

}  // namespace Prototypes
