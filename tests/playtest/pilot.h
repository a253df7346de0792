#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

// Decides which way the hero should walk. It tries a fan of directions and takes the one that best trades danger
// against getting somewhere. It sees what a player sees, on the ground plane, and knows nothing of what comes next.
class Pilot {
 public:
  // Of length 1, or zero for standing still. Only while a run is being played.
  engine::Vec2 ChooseDirection();

 private:
  // Something to keep away from.
  struct Hazard {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float radius;
    float weight;
  };

  void Look();
  void Notice(engine::Vec2 _position, float _worth);
  std::optional<engine::Vec2> FindDestination() const;
  float GetDanger(engine::Vec2 _direction) const;

  engine::Vec2 hero;
  engine::Vec2 heading;
  std::vector<Hazard> hazards;
  std::optional<engine::Vec2> loot;
  float lootScore = 0;
  std::optional<engine::Vec2> nearestEnemy;
};

}  // namespace playtest
