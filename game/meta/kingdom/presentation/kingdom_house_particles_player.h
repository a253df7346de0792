/*
 * Pairs house states with lists of effects, and offers one call that plays the lists of a given
 * state.
 */
#pragma once

#include <vector>

#include "game/framework/effects/custom_particle.h"
#include "game/meta/kingdom/data/kingdom_house_data.h"

namespace Prototypes::Kingdom {

// The effects with which a house greets a new state.
class KingdomHouseParticlesPlayer : public Component {
 public:
  struct HouseStateChangedParticles {
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside this struct.
    Kingdom::HouseState HouseState{};
    std::vector<Ref<Prototypes::CustomUIParticles>> CustomUIParticles;
    BOOST_DESCRIBE_CLASS(HouseStateChangedParticles, (), (HouseState, CustomUIParticles), (), ())
  };

  void PlayStateChangedParticles(HouseState _newState) const;

 private:
  static void PlayUIParticles(const std::vector<Ref<CustomUIParticles>>& _particles);

  std::vector<HouseStateChangedParticles> stateChangedParticles;
  BOOST_DESCRIBE_CLASS(KingdomHouseParticlesPlayer, (Component), (), (), (stateChangedParticles))
};

}  // namespace Prototypes::Kingdom
