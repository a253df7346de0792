/*
 * Walks the canvases depth first and lists what can be drawn, parents before children, each entry
 * carrying the tint, clip and tap permission gathered on the way down. OfScreen then sorts by
 * canvas layer. Draw reads the list forwards and HitAt backwards, so the last thing painted is the
 * first to be tapped.
 */
#include "engine/ui/display_order.h"

#include <ranges>

#include "engine/core/viewport.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Affine Flatten(const Matrix& _localToScreen) { return {_localToScreen[0], _localToScreen[1], _localToScreen[3]}; }

Rect Intersect(const Rect& _rect, const std::optional<Rect>& _clip) {
  if (!_clip) return _rect;
  const Vec2 min = glm::max(_rect.min, _clip->min);
  // Boxes that do not meet give an empty one instead of a negative size: 0 to 10 against 20 to 30
  // starts at 20 with size 0.
  return {min, glm::max(glm::min(_rect.Max(), _clip->Max()) - min, 0.0f)};
}

}  // namespace

Affine DisplayOrder::Entry::GetPlacement() const { return Flatten(object->GetTransform().GetWorldMatrix()); }

std::optional<Rect> DisplayOrder::Entry::GetShownBox(const Rect& _localRect) const {
  const Rect box = Intersect(Intersect(GetPlacement().Enclose(_localRect), clip), Rect{{}, Viewport::GetSize()});
  return box.size.x >= 1 && box.size.y >= 1 ? std::optional(box) : std::nullopt;
}

bool DisplayOrder::Entry::TakesTaps() const { return mayTakeTaps && graphic && graphic->IsHitTarget(); }

bool DisplayOrder::Entry::IsHitAt(const Vec2& _position) const {
  if (!TakesTaps() || (clip && !clip->Contains(_position))) return false;
  // An object scaled to nothing has no inverse, and so cannot be hit.
  const std::optional<Affine> toLocal = GetPlacement().Invert();
  return toLocal && graphic->GetUi().GetRect().Contains(toLocal->Apply(_position));
}

DisplayOrder DisplayOrder::OfScreen() {
  DisplayOrder order;
  for (const Canvas* canvas : Canvas::GetRoots()) order.Add(canvas->GetTransform(), {.rootCanvas = canvas}, Matrix(1));
  // The sort must be stable, because entries of one canvas share a layer and rely on their order
  // in the hierarchy. Canvases with equal sorting orders fall back on their count, so a nested one
  // still comes in front of later siblings that belong to its parent canvas.
  if (!std::ranges::is_sorted(order.entries, {}, &Entry::layer))
    std::ranges::stable_sort(order.entries, {}, &Entry::layer);
  return order;
}

DisplayOrder DisplayOrder::OfWorldCanvas(const Transform& _root, const Matrix& _view) {
  DisplayOrder order;
  order.Add(_root, {}, _view);
  return order;
}

// The entry is passed by value: what one child changes reaches its own descendants, but not its
// siblings.
void DisplayOrder::Add(const Transform& _transform, Entry _inherited, const Matrix& _view) {
  Entry& entry = _inherited;
  entry.object = &_transform.GetObject();
  const UiParts parts = UiParts::Of(*entry.object);
  entry.graphic = parts.graphic;
  entry.particles = parts.particles;
  if (parts.canvas) {
    entry.layer = {parts.canvas->GetSortingOrder(), canvasCount++};
    // A nested canvas escapes the masks above it, yet keeps their tint and tap permission.
    entry.clip.reset();
  }
  if (parts.group) {
    // Alphas multiply, so a group at 0.5 within another at 0.5 shows at 0.25.
    entry.tint.a *= parts.group->GetAlpha();
    entry.mayTakeTaps &= parts.group->IsHitTarget();
  }
  if (parts.control) entry.tint = entry.tint * parts.control->GetTint();
  if (entry.graphic || entry.particles) entries.push_back(entry);

  if (parts.mask) {
    // A mask that has been squeezed to less than nothing shows nothing, rather than its mirror image.
    const Rect& room = UiOf(_transform).GetRect();
    const Rect box = Flatten(_view * _transform.GetWorldMatrix()).Enclose({room.min, glm::max(room.size, 0.0f)});
    // Set after the entry was added, so a mask cuts its descendants but not its own graphic.
    entry.clip = Intersect(box, entry.clip);
  }
  for (Transform* child : _transform.GetChildren()) {
    if (child->GetObject().IsActive() && child->AsUi()) Add(*child, entry, _view);
  }
}

void DisplayOrder::KeepTopmostCanvas() {
  const auto frontToBack = std::views::reverse(entries);
  const auto front = std::ranges::find_if(frontToBack, &Entry::TakesTaps);
  if (front == frontToBack.end()) return;
  // The canvas is copied into the predicate first, since erasing shifts the entries that `front`
  // points into.
  std::erase_if(entries, [topmost = front->rootCanvas](const Entry& _each) { return _each.rootCanvas != topmost; });
}

const DisplayOrder::Entry* DisplayOrder::HitAt(const Vec2& _position) const {
  for (const Entry& entry : std::views::reverse(entries)) {
    if (entry.IsHitAt(_position)) return &entry;
  }
  return nullptr;
}

void DisplayOrder::Draw(DrawList& _list) const {
  for (const Entry& entry : entries) {
    if (entry.tint.a <= 0) continue;
    if (entry.clip) _list.PushClip(*entry.clip);
    if (entry.graphic && entry.graphic->GetColor().a > 0) {
      _list.Place(entry.object->GetTransform().GetWorldMatrix());
      entry.graphic->Draw(_list, entry.tint);
    }
    if (entry.particles) entry.particles->DrawParticles(_list, entry.tint);
    if (entry.clip) _list.PopClip();
  }
}

}  // namespace engine
