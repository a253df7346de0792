#pragma once

#include <array>

#include "game/framework/foundation.h"

namespace Prototypes::Duvodoved::Gameplay {

// The way the hero has been going for the last ten seconds, so that enemies can be sent to meet them.
class AvgHeading {
 public:
  static constexpr float SAMPLE_RATE = 1;  // Seconds between samples.
  static constexpr int SAMPLE_SIZE = 10;

  explicit AvgHeading(const Transform& _player) { m_samples.fill(_player.GetPosition()); }

  void Update(const Vec3& _movement);
  Vec3 GetHeading() const { return Normalized(m_avgHeading); }

 private:
  std::array<Vec3, SAMPLE_SIZE> m_samples;
  Vec3 m_avgHeading{0};
  Duration m_timer;
  int m_id = 0;  // The sample to be replaced next.
};

}  // namespace Prototypes::Duvodoved::Gameplay
