#include "game/framework/data/random_by_chance.h"

#include <numeric>

namespace Prototypes {

size_t RandomByChance::DrawIndex(const std::vector<float>& _weights) {
  const float total = std::accumulate(_weights.begin(), _weights.end(), 0.0f);
  float draw = Random::Range(0.0f, total);
  for (size_t i = 0; i < _weights.size(); ++i) {
    draw -= _weights[i];
    // The draw may be exactly 0, which must not let a weight of 0 win.
    if (draw <= 0 && (_weights[i] > 0 || total == 0)) return i;
  }
  Log::Error(fmt::format("Random chance not found using chances: [{}]", fmt::join(_weights, ", ")));
  return 0;
}

}  // namespace Prototypes
