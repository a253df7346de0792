/*
 * Records where an object has been in two lists that run in step, positions and the times they
 * were laid, oldest first. Drawing joins the object's present position to the points from newest
 * to oldest, so the streak reaches the object between two points.
 */
#include "engine/render/trail.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace engine {

void Trail::Clear() {
  points.clear();
  timesLaid.clear();
  lastLaid.reset();
}

Rect Trail::GetBounds() const { return GetBoundsOf(points, GetTransform().GetPosition()); }

void Trail::Draw(DrawList& _list) {
  if (points.empty()) return;
  std::vector<Vec3> band{GetTransform().GetPosition()};
  band.insert(band.end(), points.rbegin(), points.rend());
  DrawAlong(band, _list);
}

void Trail::OnDisable() {
  Ribbon::OnDisable();
  Clear();
}

void Trail::OnLateUpdate() {
  const auto isExpired = [&](Duration _timeLaid) { return Time::Now() - _timeLaid > Duration(lifetime); };
  // Times only grow along the list, so the expired ones lie at its front and can be found by
  // bisection. Both lists lose the same number.
  const auto expired = std::ranges::partition_point(timesLaid, isExpired) - timesLaid.begin();
  points.erase(points.begin(), points.begin() + expired);
  timesLaid.erase(timesLaid.begin(), timesLaid.begin() + expired);

  const Vec3 position = GetTransform().GetPosition();
  // After Clear there is no last point, so one is laid at once.
  if (lastLaid && SqrDistance(*lastLaid, position) <= pointSpacing * pointSpacing) return;
  points.push_back(position);
  timesLaid.push_back(Time::Now());
  lastLaid = position;
}

}  // namespace engine
