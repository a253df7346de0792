/*
 * Runs the interface's one-off setup: three batches of component types go to the type registry,
 * and then one drawing callback goes to the display. Each type is listed by hand, so a new
 * component class has to be added to a batch here to be registered with the others.
 */
#include "engine/ui/register_ui.h"

#include "engine/content/type_registry.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/aspect_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/layout/size_fitter.h"
#include "engine/ui/mask.h"
#include "engine/ui/texture_image.h"
#include "engine/ui/world_canvas.h"

namespace engine {

void RegisterUi() {
  RegisterTypes<Canvas, WorldCanvas, CanvasGroup, Mask, Image, TextureImage, Label>();
  RegisterTypes<RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter, AspectFitter>();
  RegisterTypes<Button, Toggle, Dropdown, Slider, TextField, ScrollView>();
  // The callback is tied to the process as its owner, not to a scene or a component.
  Display::OnDrawScreen.Add(Owner::Process(), Interface::Draw);
}

}  // namespace engine
