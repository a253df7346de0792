/*
 * Gathers the active objects below a root that have a layout group or fitter, parents before
 * children, and runs them along x and then along y. Update and Rebuild differ only in whether a
 * group writes an unchanged arrangement again. Measure tells what one object asks for, and the
 * fitters and line layouts call it while they run.
 */
#include "engine/ui/layout/layout.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_fitter.h"

namespace engine {
namespace {

void CollectArrangers(const Transform& _transform, std::vector<UiParts>& _found) {
  const UiParts parts = UiParts::Of(_transform.GetObject());
  if (parts.layout || parts.sizeFitter || parts.aspectFitter) _found.push_back(parts);
  for (const Transform* child : _transform.GetChildren()) {
    if (child->GetObject().IsActive()) CollectArrangers(*child, _found);
  }
}

void Arrange(UiTransform& _root, bool _isForced) {
  std::vector<UiParts> arrangers;
  CollectArrangers(_root, arrangers);
  // Widths come first because a wrapped label's height follows from its width. On each object the
  // fitters run before the group, which divides the size they set.
  for (const int axis : {0, 1}) {
    for (const UiParts& parts : arrangers) {
      if (parts.sizeFitter) parts.sizeFitter->Fit(axis);
      if (parts.aspectFitter) parts.aspectFitter->Fit();
      if (parts.layout) parts.layout->Arrange(axis, _isForced);
    }
  }
}

}  // namespace

void Layout::Rebuild(UiTransform& _root) { Arrange(_root, true); }

void Layout::Update(UiTransform& _root) { Arrange(_root, false); }

void Layout::UpdateAll() {
  Canvas::FitAllToViewport();
  for (const Canvas* canvas : Canvas::GetRoots()) Update(canvas->GetUi());
}

std::optional<float> Layout::Measure(const UiTransform& _ui, int _axis) {
  const UiParts parts = UiParts::Of(_ui.GetObject());
  std::optional<float> size = parts.element ? parts.element->GetPreferred(_axis) : std::nullopt;
  if (!size && parts.layout) size = parts.layout->Measure(_axis);
  if (!size && parts.graphic) size = parts.graphic->Measure(_axis);
  // The minimum only raises a size that something asked for; without one the answer stays empty.
  if (size && parts.element) size = std::max(*size, parts.element->GetMin(_axis));
  return size;
}

}  // namespace engine
