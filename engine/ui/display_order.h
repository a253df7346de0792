#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/affine.h"
#include "engine/ui/ui_component.h"

namespace engine {

class DrawList;

// The interface as it stands, flattened from back to front, with what each object inherits from those above it.
// Drawing and hitting both read this, so they cannot disagree. It must not be kept across a change to the scene.
class DisplayOrder {
 public:
  struct Entry {
    // Where its local x/y lies on the screen.
    Affine GetPlacement() const;
    // The box on the screen around a local rectangle, less what masks and the screen's edges cut off.
    std::optional<Rect> GetShownBox(const Rect& _localRect) const;
    bool TakesTaps() const;
    bool IsHitAt(const Vec2& _position) const;

    Object* object = nullptr;
    Graphic* graphic = nullptr;
    ParticleEmitter* particles = nullptr;
    const Canvas* rootCanvas = nullptr;
    std::pair<int, int> layer;  // Its canvas's sorting order, then that canvas's place in the hierarchy.
    Color tint;
    std::optional<Rect> clip;
    bool mayTakeTaps = true;
  };

  static DisplayOrder OfScreen();
  static DisplayOrder OfWorldCanvas(const Transform& _root, const Matrix& _view);

  const std::vector<Entry>& GetEntries() const { return entries; }

  // Forgets all but the frontmost root canvas that has something to tap.
  void KeepTopmostCanvas();

  // Null when nothing takes a tap there.
  const Entry* HitAt(const Vec2& _position) const;

  void Draw(DrawList& _list) const;

 private:
  void Add(const Transform& _transform, Entry _inherited, const Matrix& _view);

  std::vector<Entry> entries;
  int canvasCount = 0;
};

}  // namespace engine
