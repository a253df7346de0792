/*
 * Keeps the running drawables in one unordered list and draws those whose boxes overlap the
 * camera's seen area. DrawAll collects them, sorts them, draws each with the masks it heeds, then
 * resets the shared list's state. Each drawable records its index, so removal needs no search.
 */
#include "engine/render/drawable.h"

#include "engine/core/guarded.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

std::uint32_t lastSerial = 0;

struct SortEntry {
  std::int64_t key;
  Drawable* drawable;
};

// Kept between frames for its memory only.
std::vector<SortEntry> seen;

}  // namespace

Drawable::Drawable() : serial(++lastSerial) {}

Drawable::~Drawable() { Unlist(); }

bool Drawable::IsVisible() const {
  const Ref<Camera> camera = Camera::GetMain();
  return IsRunning() && camera && GetBounds().Overlaps(camera->GetSeenArea());
}

void Drawable::DrawAll(const Camera& _camera, DrawList& _list) {
  const Rect area = _camera.GetSeenArea();
  seen.clear();
  for (Drawable* drawable : running) {
    if (drawable->IsInWorld() && drawable->GetBounds().Overlaps(area)) {
      // The order fills the high 32 bits and the serial the low ones, so the serial decides only
      // among equals. Order -1 with any serial sorts below order 0.
      seen.push_back({std::int64_t{drawable->sortingOrder} << 32 | drawable->serial, drawable});
    }
  }
  std::ranges::sort(seen, {}, &SortEntry::key);

  _list.SetView(_camera.GetView());
  const std::vector<ConvexShape> masks = SpriteMask::GetHoles(_list);
  for (const SortEntry& entry : seen) {
    const bool isMasked = entry.drawable->maskInteraction == MaskInteraction::VisibleOutsideMask;
    _list.SetHoles(std::span(masks).first(isMasked ? masks.size() : 0));
    Guarded([&] { entry.drawable->Draw(_list); });
  }
  // The list holds only a span of `masks`, which dies on return.
  _list.SetHoles({});
  _list.SetView(Matrix(1));
  _list.Place(Affine());
}

void Drawable::OnEnable() {
  runningIndex = static_cast<int>(running.size());
  running.push_back(this);
}

void Drawable::OnDisable() { Unlist(); }

void Drawable::Unlist() {
  if (runningIndex < 0) return;
  // The last entry fills the gap: removing A from A, B, C leaves C, B.
  running.back()->runningIndex = runningIndex;
  running[runningIndex] = running.back();
  running.pop_back();
  runningIndex = -1;
}

}  // namespace engine
