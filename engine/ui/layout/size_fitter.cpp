/*
 * Sets the size along each fitted axis to what Layout::Measure reports, or keeps it when nothing
 * is asked.
 */
#include "engine/ui/layout/size_fitter.h"

#include "engine/ui/layout/layout.h"

namespace engine {

void SizeFitter::Fit(int _axis) const {
  if (!Fits(_axis)) return;
  UiTransform& ui = GetUi();
  Vec2 size = ui.GetSize();
  size[_axis] = Layout::Measure(ui, _axis).value_or(size[_axis]);
  if (size != ui.GetSize()) ui.SetSize(size);
}

}  // namespace engine
