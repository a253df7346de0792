/*
 * Connects the frame to the interface: input events go in order to the pointer router or to the
 * focused text field, layouts are updated before controls advance, and each draw builds a new
 * display order.
 */
#include "engine/ui/interface.h"

#include "engine/runtime/main_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/display_order.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

PointerRouter router;
bool wasModal = false;

void Route(const PointerInput& _input) { router.Route(_input); }

void Route(const WheelInput& _input) { router.Route(_input); }

void Route(const KeyInput& _input) {
  // The focus is looked up for each event, because an earlier one in the same frame may have moved
  // it. Key releases are ignored.
  if (const Ref<TextField> field = TextField::GetFocused(); field && _input.isDown) field->OnKey(_input.key);
}

void Route(const TextInput& _input) {
  if (const Ref<TextField> field = TextField::GetFocused()) field->OnTyped(_input.text);
}

}  // namespace

void Interface::ProcessInput() {
  Canvas::FitAllToViewport();
  // Entering or leaving a modal state cancels the pointers before this frame's events.
  if (std::exchange(wasModal, MainLoop::IsModal()) != MainLoop::IsModal()) router.CancelAll();
  for (const InputEvent& event : Input::GetEvents()) {
    Guarded([&] { std::visit([](const auto& _input) { Route(_input); }, event); });
  }
}

void Interface::Update(float _seconds) {
  Guarded(Layout::UpdateAll);
  Control::AdvanceAll(_seconds);
}

void Interface::Draw(DrawList& _list) { DisplayOrder::OfScreen().Draw(_list); }

void Interface::Clear() {
  router = {};
  wasModal = false;
}

}  // namespace engine
