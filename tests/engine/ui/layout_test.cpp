/*
 * Loads small canvases from scene text and compares the boxes that layout gives their objects. A
 * box is its lower left corner, then width and height, in canvas units. The canvas stays 1920 high
 * while its width follows the viewport's shape.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/viewport.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACanvasCoversTheViewportFromCreationAndFollowsIt) {
  LoadScene(
      "children: {Screen: {rect: {}, Canvas: {}, children: {Art: {AspectFitter: {mode: CoverParent, aspect: 0.5}}}}}");
  EXPECT_THAT(BoxOf("Screen"), IsBox(0, 0, 1080, 1920));
  Viewport::SetPixelSize({600, 800});
  Step();
  // 1920 / 800 is 2.4 units a pixel, so 600 pixels make 1440. At aspect 0.5, covering that width
  // takes a height of 2880, and the 960 to spare hangs over by 480 at each end.
  EXPECT_THAT(BoxOf("Screen"), IsBox(0, 0, 1440, 1920));
  EXPECT_THAT(BoxOf("Art"), IsBox(0, -480, 1440, 2880));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndSkipsWhatTakesNoPart) {
  LoadCanvas(R"(Row: {rect: {anchor: bottom-left, size: [1000, 200]},
    RowLayout: {padding: [10, 0, 20, 40], spacing: 5, align: BottomLeft, childWidth: Preferred}, children: {
      Fixed: {rect: {size: [100, 50]}},
      Off: {active: false, rect: {size: [100, 50]}},
      Free: {rect: {size: [10, 10]}, LayoutElement: {ignore: true}},
      One: {rect: {size: [1, 60]}, LayoutElement: {width: 60, flexWidth: 1}},
      Three: {rect: {size: [1, 70]}, LayoutElement: {flexWidth: 3}}}})");
  EXPECT_THAT(BoxOf("Fixed"), IsBox(10, 40, 100, 50));
  // Padding of 10 and 20, two gaps of 5, Fixed's 100 and One's preferred 60 leave 800 of the 1000.
  // Shared 1 to 3, that makes One 60 + 200 and Three 600.
  EXPECT_THAT(BoxOf("One"), IsBox(115, 40, 260, 60));
  EXPECT_THAT(BoxOf("Three"), IsBox(380, 40, 600, 70));
  EXPECT_THAT(BoxOf("Free"), IsBox(495, 95, 10, 10));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneRebuild) {
  LoadCanvas(R"(Column: {rect: {anchor: top-left, size: [340, 0]}, SizeFitter: {height: true},
    ColumnLayout: {childWidth: Fill, childHeight: Preferred}, children: {
      Text: {Label: {fontSize: 40}},
      Grid: {GridLayout: {cellSize: 100, spacing: 10}, children: {A: {}, B: {}, C: {}, D: {}}}}})");
  Find<Label>("Text").SetText("one sentence that is too long");
  Layout::Rebuild(UiOf(FindObject("Column")));
  const float twoLines = 92;
  // Three cells of 100 with gaps of 10 take 320 of the 340, so D starts a second row and the grid
  // is 210 high.
  EXPECT_THAT(BoxOf("Column"), IsBox(0, 1920 - twoLines - 210, 340, twoLines + 210));
  EXPECT_THAT(BoxOf("C"), IsBox(230, 1920 - twoLines - 100, 100, 100));
  EXPECT_THAT(BoxOf("D"), IsBox(10, 1920 - twoLines - 210, 100, 100));
}

TEST_F(LayoutTest, AMovedChildIsLeftAloneButOneBackFromAPoolIsPlaced) {
  LoadCanvas("Row: {RowLayout: {}, children: {Heart: {rect: {size: [100, 100]}}}}");
  Transform& heart = FindObject("Heart").GetTransform();
  heart.SetPosition({50, 50, 0});
  Step();
  EXPECT_THAT(BoxOf("Heart"), IsBox(0, 0, 100, 100));

  heart.SetParent(nullptr);
  heart.SetParent(FindObject("Row").GetTransform());
  Step();
  // Coming back under the row centres it: (1080 - 100) / 2 = 490 and (1920 - 100) / 2 = 910.
  EXPECT_THAT(BoxOf("Heart"), IsBox(490, 910, 100, 100));
}
