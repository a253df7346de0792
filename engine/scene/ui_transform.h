#pragma once

#include "engine/scene/transform.h"

namespace engine {

// The transform of an interface object: a rectangle in local x/y, placed against its parent's rectangle. The anchors
// are fractions of the parent; the size is that of the anchors' box plus the size delta; the pivot, a fraction of the
// own rectangle, is the local origin. A new one fills its parent.
class UiTransform : public Transform {
 public:
  // Around the pivot, in local space.
  const Rect& GetRect() const { return rect; }
  const Vec2& GetSize() const { return rect.size; }
  // Chooses the size delta that gives this size under the present anchors.
  void SetSize(const Vec2& _size) { SetSizeDelta(sizeDelta + _size - rect.size); }

  // The upright box around its corners; on a screen canvas, in screen positions.
  Rect GetWorldRect() const;

  const Vec2& GetAnchorMin() const { return anchorMin; }
  const Vec2& GetAnchorMax() const { return anchorMax; }
  const Vec2& GetPivot() const { return pivot; }
  const Vec2& GetAnchoredPosition() const { return anchoredPosition; }
  const Vec2& GetSizeDelta() const { return sizeDelta; }
  void SetAnchors(const Vec2& _min, const Vec2& _max);
  void SetPivot(const Vec2& _pivot);
  void SetAnchoredPosition(const Vec2& _position);
  void SetSizeDelta(const Vec2& _sizeDelta);

  // The bottom left and top right corners, each measured from its anchor.
  Vec2 GetOffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 GetOffsetMax() const { return GetOffsetMin() + sizeDelta; }
  void SetOffsets(const Vec2& _min, const Vec2& _max);

  // Lets a layout tell a child that has stayed from one that left and came back.
  int GetParentChangeCount() const { return parentChangeCount; }

  void SetLocalPosition(const Vec3& _position) override;
  UiTransform* AsUi() override { return this; }
  std::unique_ptr<Transform> CopyPlacement() const override;

 private:
  void OnParentChanged() override;

  Rect GetParentRect() const;
  Vec2 GetAnchorPoint() const;
  void Place();

  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  Rect rect;
  int parentChangeCount = 0;
};

// The rectangle of an interface object, from any of its components. Throws for an object outside the interface.
UiTransform& UiOf(const Object& _object);
inline UiTransform& UiOf(const Component& _component) { return UiOf(_component.GetObject()); }

}  // namespace engine
