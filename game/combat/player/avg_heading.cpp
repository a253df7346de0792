/*
 * Averages a ring of timed movement samples into the vector that GetHeading normalizes.
 */
#include "game/combat/player/avg_heading.h"

#include <numeric>

namespace Prototypes::Duvodoved::Gameplay {

void AvgHeading::Update(const Vec3& _movement) {
  m_timer += Time::Step();
  if (m_timer < SAMPLE_RATE) return;
  m_timer = {};
  m_samples[m_id] = _movement;
  // Wraps from 9 to 0, so the oldest sample is overwritten next.
  m_id = (m_id + 1) % SAMPLE_SIZE;
  m_avgHeading = std::accumulate(m_samples.begin(), m_samples.end(), Vec3(0)) / float{SAMPLE_SIZE};
}

}  // namespace Prototypes::Duvodoved::Gameplay
