/*
 * Pushes finger events through the engine and checks which objects hear them, and in what order.
 * Two small components write what they hear into a shared journal, and a test compares the journal
 * with the lines it expects. Taking the journal also empties it, so a second check in the same
 * test starts from nothing. Other tests ask the screen queries directly what lies under a point,
 * what can be read and what can be tapped.
 */
#include "engine/ui/pointer.h"

#include "engine/content/type_registry.h"
#include "engine/runtime/main_loop.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "tests/engine/ui/ui_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Pressed : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent& _event) override {
    // Written before the destruction below, which may take this component's own object with it.
    journal.push_back(fmt::format("{} down {}", GetName(), _event.id));
    if (destroy) destroy->DestroyNow();
  }
  void OnPointerUp(const PointerEvent& _event) override {
    journal.push_back(fmt::format("{} up {}", GetName(), _event.id));
  }

  Ref<Object> destroy;
  BOOST_DESCRIBE_CLASS(Pressed, (Component), (destroy), (), ())
};

class Clicked : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override { journal.push_back(GetName() + " click"); }
  BOOST_DESCRIBE_CLASS(Clicked, (Component), (), (), ())
};

class PointerTest : public UiTest {
 protected:
  // Scene text names these two components, so their types are registered before a test loads its
  // scene.
  PointerTest() { RegisterTypes<Pressed, Clicked>(); }

  // An empty name means that nothing was hit.
  std::string NameHitAt(Vec2 _position) {
    const Ref<Object> hit = ScreenQueries::HitAt(_position);
    return hit ? hit->GetName() : "";
  }
};

const Vec2 MIDDLE(540, 960);

}  // namespace

TEST_F(PointerTest, EachKindBubblesToItsNearestHandlerAndFingersStayApart) {
  LoadCanvas(
      "Outer: {Pressed: {}, children: {Inner: {rect: {size: [200, 200]}, Clicked: {}, children: {Art: {Image: {}}}}}}");
  Send(Action::Down, MIDDLE, 1);
  Send(Action::Down, MIDDLE, 2);
  // (10, 10) is outside Inner's 200 by 200 around the middle. Outer, which took the press, still
  // hears finger 1 lift, but Inner gets no click from it.
  Send(Action::Up, {10, 10}, 1);
  Send(Action::Up, MIDDLE, 2);
  EXPECT_THAT(TakeJournal(), ElementsAre("Outer down 1", "Outer down 2", "Outer up 1", "Outer up 2", "Inner click"));

  Send(Action::Down, MIDDLE);
  // A trip to the background costs the press its click, and Outer still hears exactly one release.
  MainLoop::SetInBackground(true);
  MainLoop::SetInBackground(false);
  Send(Action::Up, MIDDLE);
  EXPECT_THAT(TakeJournal(), ElementsAre("Outer down 0", "Outer up 0"));
}

TEST_F(PointerTest, HitsFollowSortingOrderMasksGroupsAndScale) {
  LoadCanvas(R"(
    Lifted: {rect: {anchor: bottom-left, size: [100, 100]}, Canvas: {sortingOrder: 1}, Image: {}},
    Back: {Image: {}},
    Window: {rect: {size: [200, 200]}, Mask: {}, children: {Wide: {rect: {size: [900, 100]}, Image: {color: "#00000000"}}}},
    Ghost: {CanvasGroup: {hitTarget: false}, children: {Sheet: {Image: {}}}},
    Flat: {scale: 0, Image: {}},
    Words: {Label: {text: Hello}})");
  EXPECT_EQ(NameHitAt({50, 50}), "Lifted");
  // Words, Flat and Ghost come later in the canvas but let the hit through: a label, a scale of
  // zero and a group that is no hit target. Wide takes it although its colour is fully
  // transparent.
  EXPECT_EQ(NameHitAt(MIDDLE), "Wide");
  // x = 690 is within Wide, which spans 90 to 990, but beyond the mask's edge at 640, so the hit
  // falls through to Back.
  EXPECT_EQ(NameHitAt(MIDDLE + Vec2(150, 0)), "Back");
}

TEST_F(PointerTest, ALockedButtonSwallowsTheClickAndADisabledOnePassesItOn) {
  LoadCanvas("Card: {Clicked: {}, CanvasGroup: {}, children: {Go: {Image: {}, Button: {}}}}");
  Button& button = Find<Button>("Go");
  button.OnClick.Add(this, [] { journal.push_back("Go"); });
  Tap(MIDDLE);
  // Neither a locked button nor one inside a locked group lets the click reach Card, so the second
  // and third taps leave no line. With the button disabled, the fourth reaches Card, whose group
  // is still locked.
  button.SetInteractable(false);
  Tap(MIDDLE);
  button.SetInteractable(true);
  Find<CanvasGroup>("Card").SetInteractable(false);
  Tap(MIDDLE);
  button.SetEnabled(false);
  Tap(MIDDLE);
  EXPECT_THAT(TakeJournal(), ElementsAre("Go", "Card click"));
}

TEST_F(PointerTest, AButtonThatShrinksFromUnderTheFingerStillClicks) {
  LoadCanvas("Go: {rect: {size: [200, 200]}, Image: {}, Clicked: {}}");
  Send(Action::Down, MIDDLE + Vec2(98, 0));
  // Half the width goes from 100 to 90, so the finger at 98 is now outside the box it pressed.
  FindObject("Go").GetTransform().SetLocalScale(Vec3(0.9f));
  Send(Action::Up, MIDDLE + Vec2(98, 0));
  EXPECT_THAT(TakeJournal(), ElementsAre("Go click"));
}

TEST_F(PointerTest, AScrollTakesThePressOverAndCancelsTheClick) {
  LoadCanvas(
      R"(List: {Pressed: {}, ScrollView: {content: Item}, children: {Item: {Image: {}, Pressed: {}, Clicked: {}}}})");
  // 15 units are too short for a scroll, and Item keeps its click. At 100 units the list takes
  // over: Item is released without a click, and List gets a press and a release of its own.
  Drag(MIDDLE, MIDDLE + Vec2(0, 15), 3);
  Send(Action::Up, MIDDLE + Vec2(0, 15));
  EXPECT_THAT(TakeJournal(), ElementsAre("Item down 0", "Item up 0", "Item click"));

  Drag(MIDDLE, MIDDLE + Vec2(0, 100), 3);
  Send(Action::Up, MIDDLE);
  EXPECT_THAT(TakeJournal(), ElementsAre("Item down 0", "Item up 0", "List down 0", "List up 0"));
}

TEST_F(PointerTest, AHandlerMayDestroyEverything) {
  // The first handler destroys the whole canvas. Pressed#2 on the same object must then stay
  // silent, or there would be a second line, and the moves and the release that follow find
  // nobody.
  LoadCanvas("Bomb: {Image: {}, Pressed: {destroy: Screen}, Pressed#2: {}, Clicked: {}, ScrollView: {content: .}}");
  Drag(MIDDLE, {0, 0}, 2);
  Send(Action::Up, MIDDLE);
  EXPECT_THAT(TakeJournal(), ElementsAre("Bomb down 0"));
}

TEST_F(PointerTest, BehindAModalLayerOnlyTheTopmostCanvasTakesTaps) {
  LoadScene(R"(
    children:
      Ad: {rect: {}, Canvas: {sortingOrder: 9}, children: {Skip: {rect: {anchor: bottom-left, size: [99, 99]}, Image: {}, Clicked: {}}}}
      Game: {rect: {}, Canvas: {}, Image: {}, Pressed: {}, Clicked: {}})");
  Send(Action::Down, MIDDLE);
  // The layer opens while Game is held: Game gets its release but no click. The tap in the middle
  // then reaches nobody, while Skip, on the canvas with the higher order, still hears its own.
  MainLoop::BeginModal({this, [] {}});
  Send(Action::Up, MIDDLE);
  Tap(MIDDLE);
  Tap(Vec2(50, 50));
  EXPECT_THAT(TakeJournal(), ElementsAre("Game down 0", "Game up 0", "Skip click"));
}

TEST_F(PointerTest, QueriesTellWhatAPlayerCouldSeeAndTap) {
  LoadCanvas(R"(
    Go: {extends: templates/ui/buttons/green, Button: {activate: [Popup]}, children: {Label: {Label: {text: "<b>Go</b>"}}}},
    Locked: {extends: templates/ui/buttons/grey, rect: {at: [0, 300]}, Button: {interactable: false}},
    Faded: {CanvasGroup: {alpha: 0}, Label: {text: Faded}},
    Away: {rect: {at: [2000, 0]}, Label: {text: Away}},
    Window: {rect: {size: [90, 90]}, Mask: {}, children: {Cut: {rect: {at: [0, 300]}, Label: {text: Cut}}}},
    Popup: {active: false, Image: {color: "#000000b0"}, Button: {deactivate: [.]}, children: {Hint: {Label: {text: Tap}}}})");
  // Tags are left out of the text. Faded is transparent, Away lies off the screen, the mask cuts
  // Cut off and Popup is inactive. The locked button can be read but not tapped.
  EXPECT_THAT(TextsOf(ScreenQueries::GetVisibleLabels()), ElementsAre("Go", "Button"));
  EXPECT_THAT(TextsOf(ScreenQueries::GetTappables()), ElementsAre("Go"));

  Tap("Go");
  EXPECT_THAT(TextsOf(ScreenQueries::GetVisibleLabels()), ElementsAre("Tap"));
  // Popup now covers the canvas, so neither the button nor its label has a point left to tap.
  EXPECT_FALSE(ScreenQueries::FindTapPoint(FindObject("Go")));
  EXPECT_FALSE(ScreenQueries::FindTapPoint(FindObject("Label")));
  Tap("Hint");
  EXPECT_FALSE(FindObject("Popup").IsActive());
}
