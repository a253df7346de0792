#pragma once

#include <optional>

namespace engine {

class UiTransform;

// Runs the layout groups and fitters. That happens by itself before each frame is drawn, all widths before all
// heights; call it to read the results sooner.
class Layout {
 public:
  // Of this object and all that is active below it. Children that were moved by hand return to their places.
  static void Rebuild(UiTransform& _root);
  // The same for every screen canvas, leaving such children where they are.
  static void UpdateAll();
  static void Update(UiTransform& _root);

  // The room that an object asks for along x (0) or y (1): what its layout element, else its layout group, else its
  // graphic says. None when any size suits it.
  static std::optional<float> Measure(const UiTransform& _ui, int _axis);
};

}  // namespace engine
