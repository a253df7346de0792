/*
 * Sets a rectangle's size from one side and the aspect, taking that side from itself or from its
 * parent.
 */
#include "engine/ui/layout/aspect_fitter.h"

namespace engine {

void AspectFitter::Fit() const {
  if (aspect <= 0) return;
  UiTransform& ui = GetUi();
  Vec2 room = ui.GetSize();
  bool followsWidth = mode == AspectMode::HeightFromWidth;

  if (mode == AspectMode::FitInParent || mode == AspectMode::CoverParent) {
    const UiTransform* parent = ui.GetParent() ? ui.GetParent()->AsUi() : nullptr;
    if (!parent) return;
    room = parent->GetSize();
    // In a parent of 400 by 300 with aspect 1, FitInParent goes by the height and gives 300 by
    // 300; CoverParent goes by the width and gives 400 by 400.
    followsWidth = (room.x < room.y * aspect) == (mode == AspectMode::FitInParent);
    ui.SetAnchors(Vec2(0), Vec2(1));
    ui.SetAnchoredPosition(Vec2(0));
  }
  ui.SetSize(followsWidth ? Vec2(room.x, room.x / aspect) : Vec2(room.y * aspect, room.y));
}

}  // namespace engine
