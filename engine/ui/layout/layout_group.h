#pragma once

#include <array>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/ui_component.h"

namespace engine {

class ContentNode;

// Written as one number or as [left, top, right, bottom].
struct Padding {
  static Padding FromContent(const ContentNode& _node);

  float Before(int _axis) const { return _axis == 0 ? left : top; }
  float Total(int _axis) const { return _axis == 0 ? left + right : top + bottom; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Base of the components that place their active children in sibling order, anchored to the top left. It writes to the
// children only when the arrangement changes, so one that a tween moves is left alone until then.
class LayoutGroup : public UiComponent {
 public:
  const Padding& GetPadding() const { return padding; }
  void SetPadding(const Padding& _padding) { padding = _padding; }

  // The room that the children and the padding need along x (0) or y (1).
  virtual float Measure(int _axis) const = 0;
  void Arrange(int _axis, bool _isForced);

 protected:
  // One child's stretch along one axis, measured from the left or the top.
  struct Slot {
    Ref<UiTransform> child;
    int parentChangeCount = 0;
    float start = 0;
    float size = 0;
    bool setsSize = true;

    bool operator==(const Slot&) const = default;
  };

  void OnEnable() override { applied = {}; }

  // A slot for each child that takes part, yet to be placed.
  std::vector<Slot> GetSlots() const;
  float GetInnerSize(int _axis) const { return GetUi().GetSize()[_axis] - padding.Total(_axis); }
  // Where something of that size starts when it is aligned within the padding.
  float GetAlignedStart(int _axis, float _size) const;

 private:
  void TakeRole(UiParts& _parts) override { _parts.layout = this; }
  virtual std::vector<Slot> Place(int _axis) const = 0;

  Padding padding;
  Alignment align = Alignment::Center;
  std::array<std::vector<Slot>, 2> applied;
  BOOST_DESCRIBE_CLASS(LayoutGroup, (UiComponent), (), (), (padding, align))
};

}  // namespace engine
