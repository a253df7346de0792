#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/duration.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace playtest {

// Decides which way the hero should walk. It tries a fan of directions and takes the one that best trades danger
// against getting somewhere. Like a player, it sees only what is on the screen, and takes a moment to notice a danger.
class Pilot {
 public:
  static constexpr double SECONDS_PER_DECISION = 0.1;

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

  struct Loot {
    engine::Vec2 position;
    // The higher, the more it is worth and the nearer it lies.
    float appeal;
  };

  void Look();
  void Notice(const engine::Object& _object, engine::Vec2 _place);
  bool IsWalledOff(engine::Vec2 _place) const;
  std::optional<engine::Vec2> FindLoot(float _minAppeal) const;
  // Where the goal wants the hero to go, if anywhere.
  static std::optional<engine::Vec2> FindErrand();
  // Backs off sideways for a while when the hero has not got anywhere.
  engine::Vec2 Detour(engine::Vec2 _wish);
  std::optional<engine::Vec2> FindDestination() const;
  float GetDanger(engine::Vec2 _direction) const;

  engine::Vec2 hero{0};
  engine::Vec2 heading{0};
  bool isHurt = false;
  // What the last few looks found, oldest first. Only the oldest has sunk in.
  std::deque<std::vector<Hazard>> sightings;
  std::vector<Hazard> walls;
  std::vector<Loot> loot;
  std::optional<engine::Vec2> nearestEnemy;

  double errandSeconds = 0;
  engine::Duration nextCheckTime;
  engine::Vec2 checkedPlace{0};
  bool isStuck = false;
  float side = 1;
};

}  // namespace playtest
