#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// How a row or column sizes its children along one axis: it leaves them their own size, gives them what they ask for,
// or has them fill it. Along the line, filling shares out what is left once each has what it asks for.
BOOST_DEFINE_ENUM_CLASS(ChildSize, Own, Preferred, Fill)

// Base of rows and columns. A line that is too long for its rectangle starts at the padding and runs over the far
// end, except that a row first narrows the labels that it sizes.
class LineLayout : public LayoutGroup {
 public:
  float Measure(int _axis) const override;

 protected:
  explicit LineLayout(int _lineAxis) : lineAxis(_lineAxis) {}

 private:
  // What one child wants along one axis.
  struct Demand {
    float size = 0;
    float give = 0;  // How much of the size it can do without.
    float flex = 0;
    bool isSizedHere = false;
  };

  Demand GetDemand(const UiTransform& _child, int _axis) const;
  std::vector<Slot> Place(int _axis) const override;
  void PlaceAlong(std::vector<Slot>& _slots) const;
  void PlaceAcross(std::vector<Slot>& _slots) const;

  int lineAxis;
  float spacing = 0;
  ChildSize childWidth = ChildSize::Own;
  ChildSize childHeight = ChildSize::Own;
  BOOST_DESCRIBE_CLASS(LineLayout, (LayoutGroup), (), (), (spacing, childWidth, childHeight))
};

// Lines its children up from left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}

  BOOST_DESCRIBE_CLASS(RowLayout, (LineLayout), (), (), ())
};

// Lines its children up from top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}

  BOOST_DESCRIBE_CLASS(ColumnLayout, (LineLayout), (), (), ())
};

}  // namespace engine
