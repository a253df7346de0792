/*
 * Keeps a list of the created canvases, stretches those that are not inside another over the
 * viewport, and hands out the running ones in hierarchy order. OnCreate and OnDestroy keep the
 * list free of dead pointers.
 */
#include "engine/ui/canvas.h"

#include "engine/core/viewport.h"

namespace engine {
namespace {

std::vector<Canvas*> canvases;

// Sibling indices from the top down, compared element by element: {0, 2} comes before its child
// {0, 2, 1}, and both before {1}.
std::vector<int> HierarchyPath(const Canvas* _canvas) {
  std::vector<int> path;
  for (const Object* object = &_canvas->GetObject(); object; object = object->GetParent()) {
    path.insert(path.begin(), object->GetTransform().GetSiblingIndex());
  }
  return path;
}

}  // namespace

std::vector<Canvas*> Canvas::GetRoots() {
  std::vector<Canvas*> roots = canvases;
  std::erase_if(roots, [](const Canvas* _each) { return !_each->IsRunning() || !_each->IsRoot(); });
  std::ranges::sort(roots, {}, HierarchyPath);
  return roots;
}

void Canvas::FitAllToViewport() {
  for (Canvas* canvas : canvases) canvas->FitToViewport();
}

void Canvas::OnCreate() {
  FitToViewport();
  canvases.push_back(this);
}

void Canvas::OnDestroy() { std::erase(canvases, this); }

bool Canvas::IsRoot() const {
  const Object* parent = GetObject().GetParent();
  return !parent || !parent->GetComponentInParents<Canvas>();
}

void Canvas::FitToViewport() {
  UiTransform& ui = GetUi();
  const Vec2 size = Viewport::GetSize();
  // Puts the rectangle's corner at the origin: 1920 by 1080 with a centred pivot gives (960, 540).
  const Vec3 pivot(size * ui.GetPivot(), 0);
  if ((ui.GetSize() == size && ui.GetPosition() == pivot) || !IsRoot()) return;
  ui.SetAnchors(Vec2(0), Vec2(0));
  ui.SetSizeDelta(size);
  ui.SetPosition(pivot);
}

}  // namespace engine
