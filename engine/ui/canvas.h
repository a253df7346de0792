#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace engine {

// The root of a piece of the screen's interface, drawn over the world. Its rectangle is kept over the whole viewport,
// so the world position of anything on it is its screen position. A canvas inside another keeps its own rectangle,
// and lifts what is on it to its own sorting order and out of any mask. Disabling a root hides what is on it.
class Canvas : public UiComponent {
 public:
  // Higher is in front; equal ones keep the order of the hierarchy.
  int GetSortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int _order) { sortingOrder = _order; }

  // The running canvases that are not inside another, in hierarchy order.
  static std::vector<Canvas*> GetRoots();
  static void FitAllToViewport();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void TakeRole(UiParts& _parts) override { _parts.canvas = this; }
  bool IsRoot() const;
  void FitToViewport();

  int sortingOrder = 0;
  BOOST_DESCRIBE_CLASS(Canvas, (UiComponent), (), (), (sortingOrder))
};

}  // namespace engine
