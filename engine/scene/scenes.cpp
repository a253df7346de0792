/*
 * Swaps scenes, either at once through LoadNow or in steps, where BeginLoad notes the name, one
 * AdvanceLoad builds the roots and a later one activates them.
 */
#include "engine/scene/scenes.h"

#include "engine/content/object_builder.h"
#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<SceneLoad> Scenes::BeginLoad(std::string _name) {
  if (pending) {
    for (Object* root : pending->roots) root->Destroy();
  }
  pending = std::make_shared<SceneLoad>();
  pending->name = std::move(_name);
  return pending;
}

void Scenes::LoadNow(std::string _name) {
  SceneLoad load;
  load.name = std::move(_name);
  load.roots = BuildScene(load.name);
  Activate(load);
}

void Scenes::AdvanceLoad() {
  if (!pending) return;
  if (pending->progress < SceneLoad::READY) {
    pending->roots = BuildScene(pending->name);
    pending->progress = SceneLoad::READY;
  } else if (pending->isActivationAllowed) {
    // Taken out of pending first, so a handler that begins another load during Activate neither
    // destroys these roots nor has its own load dropped.
    Activate(*std::exchange(pending, nullptr));
  }
}

void Scenes::Activate(SceneLoad& _load) {
  if (!activeName.empty()) {
    OnUnloading.Raise(activeName);
    World::UnloadScene();
    OnUnloaded.Raise(activeName);
  }
  activeName = _load.name;
  World::Introduce(std::exchange(_load.roots, {}));
  _load.progress = 1;
}

}  // namespace engine
