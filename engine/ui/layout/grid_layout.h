#pragma once

#include "engine/ui/layout/layout_group.h"

namespace engine {

// Gives its children one size and sets them out row by row. The block is aligned as a whole, so a short last row
// starts at the left like the others.
class GridLayout : public LayoutGroup {
 public:
  float Measure(int _axis) const override;
  int CountColumns() const;
  // From the top of one row to the top of the next.
  float GetRowPitch() const { return cellSize.y + spacing.y; }

 private:
  std::vector<Slot> Place(int _axis) const override;
  float GetBlockSize(int _axis, int _cells) const;

  Vec2 cellSize{200};
  Vec2 spacing;
  int columns = 0;  // 0 takes as many as fit.
  BOOST_DESCRIBE_CLASS(GridLayout, (LayoutGroup), (), (), (cellSize, spacing, columns))
};

}  // namespace engine
