/*
 * Counts presses that start inside one area, going back to 0 on a press elsewhere, and sets a
 * button's size when the screen is taller than wide.
 */
#include "sdk/devtools/console/console_controls.h"

#include "engine/core/viewport.h"
#include "engine/input/input.h"

namespace sdk {

void ActionButton::OnFirstFrame() {
  Reset();
  rect_transform = engine::UiOf(*this);
}

void ActionButton::OnUpdate() {
  const engine::Touch* press = engine::Input::GetNewTouch();
  if (!press) return;
  actions_couted = rect_transform->GetWorldRect().Contains(press->startPosition) ? actions_couted + 1 : 0;
}

void ButtonResize::OnEnable() {
  if (engine::Viewport::GetAspect() < 1) rt->SetSize({125, 40});
}

}  // namespace sdk
