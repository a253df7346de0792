#pragma once

namespace Prototypes::Missions {

void RegisterMissions();

}  // namespace Prototypes::Missions
