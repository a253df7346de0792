/*
 * Plays the effects of each entry listed under the given house state; a state without an entry
 * plays nothing, and one that is listed twice plays both.
 */
#include "game/meta/kingdom/presentation/kingdom_house_particles_player.h"

namespace Prototypes::Kingdom {

void KingdomHouseParticlesPlayer::PlayStateChangedParticles(HouseState _newState) const {
  for (const HouseStateChangedParticles& entry : stateChangedParticles) {
    if (entry.HouseState == _newState) PlayUIParticles(entry.CustomUIParticles);
  }
}

void KingdomHouseParticlesPlayer::PlayUIParticles(const std::vector<Ref<CustomUIParticles>>& _particles) {
  for (const Ref<CustomUIParticles>& effect : _particles) effect->Play();
}

}  // namespace Prototypes::Kingdom
