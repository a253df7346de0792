/*
 * Drives the scroll view, text field, toggle, slider and dropdown through queued pointer, wheel,
 * key and text input, as a player would. Tests load a canvas from text or a whole scene, push
 * input, let frames pass and read the control's state or what is visible. Positions are in
 * interface units on a canvas 1080 wide, not in window pixels, and input that was only pushed
 * needs a step before its result can be read.
 */
#include "engine/core/viewport.h"
#include "engine/input/clipboard.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class ControlsTest : public UiTest {
 protected:
  // The content is 5920 high in a view of 1920, which leaves 4000 to scroll. Content position 0 is
  // the top and has the normalized value 1; 4000 is the bottom and has the value 0.
  ScrollView& LoadList(bool _holdsPlace = false) {
    LoadCanvas(fmt::format(R"(List: {{extends: templates/ui/scroll_list, ScrollView: {{holdsPlace: {}}},
      children: {{Viewport/Content: {{ColumnLayout: {{padding: 0}}, children: {{Item: {{rect: {{size: [0, 5920]}}}}}}}}}}}})",
                           _holdsPlace));
    return Find<ScrollView>("List");
  }

  // Queues the press and the release without a step, so several keys can be handled in order
  // within one frame.
  void Press(Key _key) {
    Input::Push(KeyInput{_key, true});
    Input::Push(KeyInput{_key, false});
  }
};

TEST_F(ControlsTest, AListGlidesAfterAFlickAndSpringsBackFromItsEnds) {
  ScrollView& list = LoadList();
  EXPECT_EQ(list.GetNormalizedPosition().y, 1);

  Drag({500, 500}, {500, 800}, 10);
  // 300 units in 10 frames of 1/60 second are 1800 per second.
  EXPECT_NEAR(list.GetVelocity().y, 1800, 50);
  Send(Action::Up, {500, 800});
  RunFor(4);
  // The list moves 276 for a drag of 300, since the first 24 only decide that it is a drag. The
  // glide adds about 880.
  EXPECT_NEAR(list.GetContent().GetAnchoredPosition().y, 276 + 880, 40);
  EXPECT_EQ(list.GetVelocity(), Vec2(0));

  list.SetVerticalPosition(0);
  Drag({500, 500}, {500, 1100}, 10);
  // Past the end the list resists: 576 units of dragging show as only about 250, and the release
  // brings it back to the bottom.
  EXPECT_NEAR(list.GetContent().GetAnchoredPosition().y, 4000 + 250, 5);
  Send(Action::Up, {500, 1100});
  RunFor(1);
  EXPECT_NEAR(list.GetNormalizedPosition().y, 0, 1e-6);

  Input::Push(WheelInput{{500, 500}, {0, 2}});
  Step();
  EXPECT_NEAR(list.GetContent().GetAnchoredPosition().y, 4000 - 320, 0.01);
}

TEST_F(ControlsTest, AListStaysPutAfterAHeldDragAndWhileDisabled) {
  ScrollView& list = LoadList();
  Drag({500, 500}, {500, 824}, 10);
  // Holding still before the release lets the speed die away, so no glide follows and the list
  // stays at 324 - 24 = 300.
  RunFor(0.3);
  Send(Action::Up, {500, 824});
  RunFor(1);
  EXPECT_NEAR(list.GetContent().GetAnchoredPosition().y, 300, 1);

  Drag({500, 500}, {500, 600}, 2);
  // Disabling in the middle of a drag has to end it. The content is then put beyond the top, where
  // an enabled list would spring back, and neither the pointer nor the spring may move it.
  list.SetEnabled(false);
  list.GetContent().SetAnchoredPosition({0, -700});
  Send(Action::Move, {500, 900});
  RunFor(1);
  EXPECT_EQ(list.GetContent().GetAnchoredPosition().y, -700);
}

// What was at an end stays there, and the middle stays in the middle, when the window changes shape.
TEST_F(ControlsTest, AListKeepsItsPlaceWhenTheWindowChangesShape) {
  for (const bool holdsPlace : {false, true}) {
    SCOPED_TRACE(holdsPlace);
    ScrollView& list = LoadList(holdsPlace);
    const auto reshape = [&](int _height, float _contentHeight) {
      Viewport::SetPixelSize({540, _height});
      UiOf(FindObject("Item")).SetSizeDelta({0, _contentHeight});
      Step();
      Step();
    };
    for (const float place : {0.0f, 0.4f, 1.0f}) {
      list.SetVerticalPosition(place);
      Step();
      // The taller window shows more of the list, so the scrollable distance changes. The place is
      // compared as a fraction of it, not as an offset.
      reshape(1260, 5920);
      EXPECT_NEAR(list.GetNormalizedPosition().y, place, 1e-4);
      reshape(960, 5920);
      EXPECT_NEAR(list.GetNormalizedPosition().y, place, 1e-4);
    }

    // A list that grows keeps its top where it was, unless the view is to hold its place on it.
    list.SetVerticalPosition(0.4f);
    Step();
    // The distance grows from 4000 to 6080. A top kept 2400 down would read 1 - 2400 / 6080, about
    // 0.61, so 0.4 remains only if the view holds its place.
    reshape(960, 8000);
    EXPECT_EQ(std::abs(list.GetNormalizedPosition().y - 0.4f) < 1e-4, holdsPlace);
  }
}

TEST_F(ControlsTest, ATextFieldEditsByCharacterAndKeepsAMaskedTextToItself) {
  LoadCanvas("Field: {extends: templates/ui/text_field, TextField: {masked: true, characterLimit: 5}}");
  TextField& field = Find<TextField>("Field");
  // Nothing has the focus yet, so this text must not reach the field.
  Input::Push(TextInput{"lost"});
  Tap("Field");
  Input::Push(TextInput{"žlu"});
  Press(Key::Left);
  Press(Key::Backspace);
  Clipboard::SetText("1\n2345");
  // Control is pushed without a release and stays held for both the paste and the copy.
  Input::Push(KeyInput{Key::Control});
  Press(Key::V);
  Press(Key::C);
  Step();
  // Left and Backspace remove the l, leaving two characters with the caret between them. The paste
  // loses its line break and is cut to the three that still fit the limit of 5, where ž counts as
  // one character despite its two bytes. Copying from a masked field leaves the clipboard as it
  // was.
  EXPECT_EQ(field.GetText(), "ž123u");
  EXPECT_EQ(Clipboard::GetText(), "1\n2345");
  EXPECT_THAT(TextsOf(ScreenQueries::GetVisibleLabels()), ElementsAre("*****"));

  Tap(Vec2(5, 5));
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(ControlsTest, TheKitWorksByTaps) {
  Scenes::LoadNow("InterfaceKit");
  Step();
  Tap("Music");
  EXPECT_FALSE(Find<Toggle>("Music").IsOn() || FindObject("Mark").IsActive());

  Tap("Volume");
  // A tap lands in the middle of the slider, which gives half the range and puts the handle at the
  // centre of the 1080 width.
  EXPECT_FLOAT_EQ(Find<Slider>("Volume").GetValue(), 0.5f);
  EXPECT_NEAR(BoxOf("Handle").Center().x, 540, 0.1);

  std::vector<int> chosen;
  Find<Dropdown>("Order").OnValueChanged.Add(this, [&](int _index) { chosen.push_back(_index); });
  Tap("Order");
  // A tap outside closes the list without choosing, which is why only one index has been reported
  // at the end.
  Tap(Vec2(5, 5));
  EXPECT_THAT(TextsOf(ScreenQueries::GetVisibleLabels()), Not(Contains("Size")));
  Tap("Order");
  // The open list's options come last among the tappable boxes, so the last box is the third
  // option, index 2.
  Tap(ScreenQueries::GetTappables().back().box.Center());
  EXPECT_THAT(chosen, ElementsAre(2));
  EXPECT_EQ(Find<Label>("Caption").GetText(), "Size");
}
