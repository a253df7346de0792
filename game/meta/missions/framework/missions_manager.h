#pragma once

#include "game/framework/core/singleton.h"
#include "game/meta/missions/framework/mission.h"

namespace Prototypes::Missions {

// The home of all missions. It finds their holders among its children and starts each mission once; it outlives scenes,
// so that missions go on counting during a run.
class MissionsManager : public Singleton<MissionsManager> {
 public:
  // In the order of the holders, and within each in its own.
  template <class TMissionTypeEnum>
  MissionList GetMissionsOfType(TMissionTypeEnum _requiredMissionsType) const {
    MissionList missions;
    for (const Ref<IMissionsHolderBase>& each : missionsHolders) {
      auto* holder = dynamic_cast<IMissionsHolder<TMissionTypeEnum>*>(&*each);
      if (holder && holder->GetMissionsType() == _requiredMissionsType) {
        std::ranges::copy(holder->GetMissions(), std::back_inserter(missions));
      }
    }
    return missions;
  }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  std::vector<Ref<IMissionsHolderBase>> missionsHolders;
  BOOST_DESCRIBE_CLASS(MissionsManager, (Singleton), (), (), ())
};

}  // namespace Prototypes::Missions
