#pragma once

#include <optional>
#include <vector>

#include "engine/core/duration.h"
#include "engine/render/ribbon.h"

namespace engine {

// The streak behind a moving object; it starts at the object. In each late update it lays a point if the object has
// moved far enough, and drops those older than its lifetime. A point never moves once it is laid. Disabling clears it.
class Trail : public Ribbon {
 public:
  // In the world, oldest first.
  const std::vector<Vec3>& GetPoints() const { return points; }

  // Seconds of game time; it may be infinite. A change also applies to the points already laid.
  float GetLifetime() const { return lifetime; }
  void SetLifetime(float _seconds) { lifetime = _seconds; }

  // The next point is laid wherever the object is by then, so a jump after this leaves no streak.
  void Clear();

  Rect GetBounds() const override;

 protected:
  void Draw(DrawList& _list) override;
  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  float lifetime = 0.3f;
  float pointSpacing = 0.1f;
  std::vector<Vec3> points;
  std::vector<Duration> timesLaid;
  std::optional<Vec3> lastLaid;  // Outlasts the point, so that standing still lays no new ones.
  BOOST_DESCRIBE_CLASS(Trail, (Ribbon), (), (), (lifetime, pointSpacing))
};

}  // namespace engine
