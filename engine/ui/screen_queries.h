#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Object;

// Something on the screen, with the part of its box that shows, in screen positions.
struct ScreenItem {
  Ref<Object> object;
  std::string text;  // A label's, without tags; of a tappable thing, that of the first label in it.
  Rect box;
};

// What a player could see and tap right now. Lists run from back to front.
class ScreenQueries {
 public:
  // The object of the frontmost graphic that takes taps at that screen position; empty when there is none.
  static Ref<Object> HitAt(const Vec2& _position);

  // The labels with text that are not faded out, scaled to nothing, masked, off the screen, or wholly behind an
  // image that takes taps and is at least half opaque.
  static std::vector<ScreenItem> GetVisibleLabels();

  // The objects with a click or press handler that a tap can reach, less the controls that are locked.
  static std::vector<ScreenItem> GetTappables();

  // Where to tap this label, button or other object; none when it is hidden or something else is in the way.
  static std::optional<Vec2> FindTapPoint(const Object& _object);
};

}  // namespace engine
