#include "engine/ui/world_canvas.h"

#include "engine/render/draw_list.h"
#include "engine/ui/display_order.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

// Text may run over its rectangle, by this many world units before it risks being culled while in view.
constexpr float OVERFLOW_MARGIN = 2;

void Enclose(Transform& _transform, Vec2& _min, Vec2& _max) {
  if (const UiTransform* ui = _transform.AsUi()) {
    const Rect box = Affine::OnGround(ui->GetWorldMatrix()).Enclose(ui->GetRect());
    _min = glm::min(_min, box.min);
    _max = glm::max(_max, box.Max());
  }
  for (Transform* child : _transform.GetChildren()) {
    if (child->GetObject().IsActive()) Enclose(*child, _min, _max);
  }
}

}  // namespace

Rect WorldCanvas::GetBounds() const {
  Vec2 min = ToGround(GetTransform().GetPosition());
  Vec2 max = min;
  Enclose(GetTransform(), min, max);
  return {min - OVERFLOW_MARGIN, max - min + 2 * OVERFLOW_MARGIN};
}

void WorldCanvas::Draw(DrawList& _list) { DisplayOrder::OfWorldCanvas(GetTransform(), _list.GetView()).Draw(_list); }

void WorldCanvas::OnLateUpdate() { Layout::Update(UiOf(*this)); }

}  // namespace engine
