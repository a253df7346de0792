/*
 * Finds the mission holders among the children at creation, then starts their missions on the
 * first frame.
 */
#include "game/meta/missions/framework/missions_manager.h"

namespace Prototypes::Missions {

void MissionsManager::OnCreate() {
  Singleton::OnCreate();
  // A surplus instance keeps an empty list and so starts nothing.
  if (IsInstance()) missionsHolders = GetComponentsInChildren<IMissionsHolderBase>();
}

void MissionsManager::OnFirstFrame() {
  for (const Ref<IMissionsHolderBase>& holder : missionsHolders) {
    for (const Ref<IMission>& mission : holder->GetMissions()) mission->Init();
  }
}

}  // namespace Prototypes::Missions
