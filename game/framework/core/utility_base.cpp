#include "game/framework/core/utility_base.h"

namespace Prototypes {

UtilityHolder& UtilityHolder::Instance() {
  static Ref<UtilityHolder> instance;
  if (!instance) {
    instance = Object::Create("Utility").AddComponent<UtilityHolder>();
    instance->GetObject().KeepAcrossScenes();
  }
  return *instance;
}

}  // namespace Prototypes
