#pragma once

#include <array>
#include <optional>

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/pointer.h"

namespace engine {

// Moves its content behind a viewport by dragging and by the wheel. Let go, the content glides on and springs back
// from beyond its ends. Code may move the content itself at any time; a disabled view leaves it wherever it is. When
// the window changes shape the view keeps its normalised position, so what was at an end stays there and what was in
// the middle stays in view; with `holdsPlace` it does so too when the content alone changes size.
class ScrollView : public Control, public DragHandler, public WheelHandler {
 public:
  // With the normalised position, in each frame in which the content has moved.
  Event<Vec2> OnScrolled;

  UiTransform& GetContent() const { return *content; }
  // The content's parent, which usually has a mask.
  UiTransform& GetViewport() const { return UiOf(*content->GetParent()); }

  // Of the content, in reference pixels a second.
  const Vec2& GetVelocity() const { return velocity; }
  void SetVelocity(const Vec2& _velocity) { velocity = _velocity; }
  void StopMovement() { velocity = {}; }

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Along an axis on which it all fits, this reads 0.
  Vec2 GetNormalizedPosition() const;
  // These bring the layout up to date first, and stop any glide.
  void SetNormalizedPosition(const Vec2& _position);
  void SetHorizontalPosition(float _position) { JumpTo(0, _position); }
  void SetVerticalPosition(float _position) { JumpTo(1, _position); }

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  bool WantsDrag(const PointerEvent& _event) const override;
  void OnDragBegin(const PointerEvent& _event) override;
  void OnDrag(const PointerEvent& _event) override;
  void OnDragEnd(const PointerEvent& _event) override;
  void OnWheel(const Vec2& _notches) override;

 protected:
  void OnEnable() override { StartAdvancing(); }
  void OnDisable() override;

 private:
  // The anchored positions between which the content leaves no gap in the viewport.
  struct Range {
    Vec2 low;
    Vec2 high;
  };

  void Advance(float _seconds) override;
  void Glide(float _seconds);
  void JumpTo(int _axis, float _position);
  Range GetRange() const;
  Vec2 GetAxes() const { return Vec2(horizontal, vertical); }
  Vec2 ToContentSpace(const Vec2& _screenPosition) const;
  // Puts the content back at the remembered place when the view or the content has changed size since.
  void HoldPlace();
  void RememberPlace();

  // The sizes at the end of the last frame, and where the view was along each axis that could scroll.
  struct Place {
    Vec2 view;
    Vec2 content;
    std::array<std::optional<float>, 2> along;
  };

  Ref<UiTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  bool inertia = true;
  float deceleration = 0.135f;  // The share of the speed that is left after a second.
  float wheelStep = 160;
  bool holdsPlace = false;

  Vec2 velocity;
  Vec2 lastPosition;
  std::optional<int> pointer;
  Vec2 grip;  // From the pointer to where the content would be if nothing held it back.
  std::optional<Place> kept;
  BOOST_DESCRIBE_CLASS(ScrollView, (Control), (), (),
                       (content, horizontal, vertical, elastic, inertia, deceleration, wheelStep, holdsPlace))
};

}  // namespace engine
