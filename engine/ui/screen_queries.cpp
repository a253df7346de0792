/*
 * Answers questions about the screen from a display order, a list of entries running from back to
 * front that is fetched anew for each query. A tap is judged by what it operates: the entry that
 * is hit is traced up to its nearest click or press handler, and that object is compared with the
 * wanted one. The lists and the tap point update the layout before they fetch the order, since
 * they read boxes from it. Pointers to entries double as depths, so they must all point into the
 * same order.
 */
#include "engine/ui/screen_queries.h"

#include "engine/runtime/main_loop.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/display_order.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

using Entry = DisplayOrder::Entry;

constexpr float FAINTEST_SEEN = 0.05f;
constexpr float FAINTEST_COVER = 0.5f;

// While the main loop is modal, objects on the lower canvases count as out of reach.
DisplayOrder GetReachable() {
  DisplayOrder order = DisplayOrder::OfScreen();
  if (MainLoop::IsModal()) order.KeepTopmostCanvas();
  return order;
}

// An entry without a graphic gets 0, so it never covers anything.
float GetAlpha(const Entry& _entry) { return _entry.graphic ? _entry.graphic->GetColor().a * _entry.tint.a : 0; }

// What a tap on this object operates.
Object* FindTappable(Object* _object) {
  Object* clickable = FindHandlerObject<ClickHandler>(_object);
  Object* pressable = FindHandlerObject<PressHandler>(_object);
  // The press handler counts as nearer when there is no click handler above the object, or when it
  // sits within the clickable object.
  const bool isPressNearer = pressable && (!clickable || pressable->GetTransform().IsWithin(clickable->GetTransform()));
  // A press handler within a button is usually just its animation, unless it is a control of its own.
  return isPressNearer && (!clickable || UiParts::Of(*pressable).control) ? pressable : clickable;
}

// Of a label, only the part that its text takes up.
std::optional<Rect> GetShownBox(const Entry& _entry) {
  // A label without text has a box only if it is a hit target, and then it is its whole rectangle.
  if (!_entry.graphic) return std::nullopt;
  const auto* label = dynamic_cast<const Label*>(_entry.graphic);
  if (label && !label->GetText().empty()) return _entry.GetShownBox(label->GetTextRect());
  return label && !label->IsHitTarget() ? std::nullopt : _entry.GetShownBox(_entry.graphic->GetUi().GetRect());
}

// One image must take both test points, an eighth in from opposite corners: for a box of 80 by 40
// these lie at (10, 5) and (70, 35) from its minimum. Two images that hide half each do not count.
// Images that operate the same object as the entry are passed over, so a button's own picture does
// not hide its label. The entry must be a reference into the order's own list, because the search
// starts at the element after it.
bool IsCovered(const DisplayOrder& _order, const Entry& _entry, const Rect& _box) {
  const Vec2 inset = _box.size / 8.0f;
  const Object* tappable = FindTappable(_entry.object);
  return std::any_of(&_entry + 1, _order.GetEntries().data() + _order.GetEntries().size(), [&](const Entry& _cover) {
    return GetAlpha(_cover) >= FAINTEST_COVER && _cover.IsHitAt(_box.min + inset) &&
           _cover.IsHitAt(_box.Max() - inset) && dynamic_cast<const Image*>(_cover.graphic) &&
           (!tappable || FindTappable(_cover.object) != tappable);
  });
}

// Whether a tap that hits `_hit` counts as one on `_entry`, a graphic within `_object`.
bool Reaches(const Entry* _hit, const Entry& _entry, const Object& _object) {
  const Object* wanted = FindTappable(&_object.GetTransform().GetObject());
  const Object* operated = _hit ? FindTappable(_hit->object) : nullptr;
  if (wanted && operated == wanted) return true;
  // An object that is itself the handler accepts only taps that operate it; the looser rules below
  // are for things such as labels and pictures.
  if (wanted == &_object) return false;
  // For the rest a player taps where it is seen: through it, on something of its own, or on an unseen button over it.
  if (GetAlpha(_entry) < FAINTEST_SEEN && _hit != &_entry) return false;
  // A lower or equal address means that the hit lies behind the entry or is the entry itself.
  return !_hit || _hit <= &_entry || _hit->object->GetTransform().IsWithin(_object.GetTransform()) ||
         (operated && !wanted && GetAlpha(*_hit) < FAINTEST_SEEN);
}

// Tries the middle of each box first, then points halfway out, then points near the corners, so a
// partly hidden object can still be tapped. A box at (100, 200) of size (200, 100) gives (200,
// 250) first and (150, 250) next.
std::optional<Vec2> FindPoint(const DisplayOrder& _order, const Object& _object) {
  static const Vec2 TRIES[] = {{.5, .5}, {.25, .5}, {.75, .5}, {.5, .25}, {.5, .75},
                               {.1, .1}, {.9, .1},  {.1, .9},  {.9, .9}};
  for (const Entry& entry : _order.GetEntries()) {
    // Tests the tint alone, so a graphic whose own colour is transparent can still supply a point.
    if (entry.tint.a < FAINTEST_SEEN || !entry.object->GetTransform().IsWithin(_object.GetTransform())) continue;
    const std::optional<Rect> box = GetShownBox(entry);
    if (!box) continue;
    for (const Vec2& share : TRIES) {
      const Vec2 point = box->min + box->size * share;
      if (Reaches(_order.HitAt(point), entry, _object)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

Ref<Object> ScreenQueries::HitAt(const Vec2& _position) {
  const DisplayOrder order = GetReachable();
  const Entry* hit = order.HitAt(_position);
  return hit ? hit->object : nullptr;
}

std::vector<ScreenItem> ScreenQueries::GetVisibleLabels() {
  Layout::UpdateAll();
  // Takes the whole screen even while modal: labels on lower canvases may be out of reach and
  // still be visible.
  const DisplayOrder order = DisplayOrder::OfScreen();
  std::vector<ScreenItem> items;
  for (const Entry& entry : order.GetEntries()) {
    const auto* label = dynamic_cast<const Label*>(entry.graphic);
    if (!label || label->GetText().empty() || GetAlpha(entry) < FAINTEST_SEEN) continue;
    const std::optional<Rect> box = GetShownBox(entry);
    if (box && !IsCovered(order, entry, *box)) items.push_back({entry.object, label->GetPlainText(), *box});
  }
  return items;
}

std::vector<ScreenItem> ScreenQueries::GetTappables() {
  Layout::UpdateAll();
  const DisplayOrder order = GetReachable();
  std::vector<const Object*> seen;
  std::vector<ScreenItem> items;
  for (const Entry& entry : order.GetEntries()) {
    const std::optional<Rect> box = entry.TakesTaps() ? GetShownBox(entry) : std::nullopt;
    Object* object = box ? FindTappable(entry.object) : nullptr;
    // Several graphics can lead to one object. It is listed once, with the box of the rearmost of
    // them that has one.
    if (!object || std::ranges::count(seen, object) > 0) continue;
    // Noted before the checks below, since those depend on the object alone and need not run again
    // for its other graphics.
    seen.push_back(object);

    const Control* control = UiParts::Of(*object).control;
    if ((control && !control->IsOperable()) || !FindPoint(order, *object)) continue;
    const Ref<Label> label = object->GetComponentInChildren<Label>();
    items.push_back({object, label ? label->GetPlainText() : "", *box});
  }
  return items;
}

std::optional<Vec2> ScreenQueries::FindTapPoint(const Object& _object) {
  Layout::UpdateAll();
  return FindPoint(GetReachable(), _object);
}

}  // namespace engine
