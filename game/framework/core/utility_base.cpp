/*
 * Keeps one holder object alive across scenes and answers whether services may be created now.
 */
#include "game/framework/core/utility_base.h"

#include "game/framework/shell/application_manager.h"
#include "game/framework/shell/game_manager.h"

namespace Prototypes {

UtilityHolder& UtilityHolder::Instance() {
  static Ref<UtilityHolder> instance;
  if (!instance) {
    instance = Object::Create("Utility").AddComponent<UtilityHolder>();
    instance->GetObject().KeepAcrossScenes();
  }
  return *instance;
}

// A manager that does not exist blocks nothing: only an existing one that reports a pause or a
// scene change gives false.
bool UtilityHolder::CanCreateUtilities() {
  const Ref<ApplicationManager> application = ApplicationManager::Instance();
  const Ref<GameManager> game = GameManager::Instance();
  return !(application && application->IsApplicationPaused()) && !(game && game->IsSceneChangeInProgress());
}

}  // namespace Prototypes
