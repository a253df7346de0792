/*
 * Tests the shared interface layer: popups and their background, toasts, screen fades, buttons,
 * scene changes, joysticks and the first launch. Tests that need the whole game put a probe
 * template over the lobby and act on it through taps and direct calls, while the smaller parts get
 * scenes written out in the test. Much of it is about overlap, where a second tap, finger, fade or
 * request arrives before the first is done, so the waits between calls are part of what is tested.
 */
#include "engine/content/content.h"
#include "engine/content/type_registry.h"
#include "engine/core/viewport.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/framework/input/input_manager.h"
#include "game/framework/input/joystick.h"
#include "game/framework/shell/game_manager.h"
#include "game/framework/ui/authored_holders.h"
#include "game/framework/ui/buttons/button_base.h"
#include "game/framework/ui/buttons/press_animations.h"
#include "game/framework/ui/global/global_ui_manager.h"
#include "game/framework/ui/popups/popup_base.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"
#include "tests/game/run/ui/screens_test.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

// The lobby, with a popup and a button of the test's own over it.
class InterfaceTest : public ScreensTest {
 protected:
  InterfaceTest() {
    WriteContent("templates/probe", R"(
extends: templates/ui/canvas
Canvas: {sortingOrder: 50}
children:
  ProbeButton: {extends: templates/ui/buttons/text, rect: {at: [0, 500]}}
  ListingButton:
    extends: templates/ui/buttons/text
    rect: {at: [0, 200]}
    ButtonBase: {buttonDeactivator: {setColorChangeImages: true, colorChangeImages: {Array: [Listed]}}}
    children: {Listed: {Image: {}}, Hidden: {active: false, Image: {}}}
  Dormant: {active: false, children: {DormantButton: {extends: templates/ui/buttons/text}}}
  ProbePopup:
    PopupBase: {graphic: Card, useShowHideAnimation: true, popupShowHideAnimation: .}
    ShowHidePopupAnimation: {useScaleAnimation: true, graphic: Card}
    children:
      Card: {active: false, rect: {size: [400, 200]}, Label: {text: Probe card}}
)");
    // The template names PopupBase directly as a component, so the type is handed over for
    // registration before OpenProbe builds the template.
    EnterLobby(StageType::Desert, RegisterTypes<PopupBase>);
    OpenProbe();
  }

  // The clone belongs to the current scene, so a test that changes scene has to call this again.
  void OpenProbe() { Clone(Content::LoadTemplate("templates/probe")); }
  PopupBase& Popup() { return Find<PopupBase>("ProbePopup"); }
  // The point is near the left edge, beside the 400 wide card, so the tap reaches the background
  // and not the popup.
  void TapBackground() { Tap(Vec2(30, 960)); }

  void ChangeScene(SceneType _scene) {
    GameManager::Instance()->ChangeScene(_scene);
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([] { return !GameManager::Instance()->IsSceneChangeInProgress(); }));
    RunFor(0.5);
  }
};

TEST_F(InterfaceTest, TheBackgroundClosesAPopupOnlyOnceItHasAppeared) {
  Popup().ShowPopup();
  // This tap comes while the popup is still appearing and must be ignored; the same tap a second
  // later closes it.
  TapBackground();
  RunFor(1);
  EXPECT_TRUE(IsShown("Probe card"));
  TapBackground();
  NotSee("Probe card", 0.4);

  Popup().ShowPopup();
  RunFor(1);
  Popup().HidePopup();
  // Three frames leave the hide animation unfinished when the popup is shown again. If its end
  // still took effect, it would switch the card off.
  Step(3);
  Popup().ShowPopup();
  RunFor(1);
  EXPECT_TRUE(IsShown("Probe card")) << "the interrupted hide must not finish";
}

TEST_F(InterfaceTest, TheBackgroundOutlivesASceneThatGoesWithAPopupOpen) {
  Popup().ShowPopup();
  ChangeScene(SceneType::MainMenu);
  // The popup went with its scene without being hidden. If the background stayed up, it would
  // cover the Play button.
  EXPECT_TRUE(FindTapPoint("Play"));

  OpenProbe();
  Popup().ShowPopup();
  RunFor(1);
  // The background must also still work for a new popup: it blocks the button beneath and takes
  // the closing tap.
  EXPECT_FALSE(FindTapPoint("Play"));
  TapBackground();
  NotSee("Probe card");
}

TEST_F(InterfaceTest, TheBackgroundDarkensOverAPopupLeftOpenBeneath) {
  // This canvas sorts at 60, above the probe's 50, and SidePopup comes before TopPopup in it. That
  // gives the top popup one neighbour beneath in another canvas and one in its own.
  WriteContent("templates/probe_on_top", R"(
extends: templates/ui/canvas
Canvas: {sortingOrder: 60}
children:
  SidePopup:
    PopupBase: {graphic: SideCard, useShowHideAnimation: true, popupShowHideAnimation: .}
    ShowHidePopupAnimation: {useScaleAnimation: true, graphic: SideCard}
    children:
      SideCard: {active: false, rect: {size: [600, 600]}, Label: {text: Side card}}
  TopPopup:
    PopupBase: {graphic: TopCard, useShowHideAnimation: true, popupShowHideAnimation: .}
    ShowHidePopupAnimation: {useScaleAnimation: true, graphic: TopCard}
    children:
      TopCard: {active: false, rect: {size: [300, 100]}, Label: {text: Top card}}
)");
  Clone(Content::LoadTemplate("templates/probe_on_top"));
  PopupBase& top = Find<PopupBase>("TopPopup");
  const auto opacity = [this] { return Find<Image>("Dimmer").GetColor().a; };
  // Each popup gets a second to finish its animation, so the opacity is read at rest.
  const auto showOver = [&](PopupBase& _beneath) {
    _beneath.ShowPopup();
    RunFor(1);
    top.ShowPopup();
    RunFor(1);
  };

  top.ShowPopup();
  RunFor(1);
  // The opacity with a single popup open is the measure for the comparisons below.
  const float alone = opacity();
  top.HidePopup();
  RunFor(1);

  // Beneath in another canvas, then in a sibling before it.
  showOver(Popup());
  EXPECT_GT(opacity(), alone + 0.1f);
  // Once the one beneath has gone, the background lightens again.
  Find<ShowHidePopupAnimation>("ProbePopup").GetGraphic()->SetActive(false);
  RunFor(1);
  EXPECT_NEAR(opacity(), alone, 0.01f);
  top.HidePopup();
  RunFor(1);
  showOver(Find<PopupBase>("SidePopup"));
  EXPECT_GT(opacity(), alone + 0.1f);
}

TEST_F(InterfaceTest, ANewToastReplacesTheOldAndGetsItsFullTime) {
  GlobalUIManager::Instance()->ShowMessage("First toast");
  // The second toast comes shortly before the first is due to go. If the first one's timer kept
  // running, it would take the second down too early.
  RunFor(0.9);
  GlobalUIManager::Instance()->ShowMessage("Second toast");
  RunFor(0.7);
  EXPECT_FALSE(IsShown("First toast"));
  EXPECT_TRUE(IsShown("Second toast"));
  // The second toast is still up 0.7 seconds after it was shown and gone by about 1.1.
  NotSee("Second toast", 0.4);
}

TEST_F(InterfaceTest, AFadeInStaysCoveringThoughAnEarlierFadeOutEndsDuringIt) {
  GlobalUIManager& globalUI = *GlobalUIManager::Instance();
  globalUI.FadeTransitionScreen(TransitionScreenFadeType::FadeOut);
  RunFor(0.1);
  // The fade out is 0.1 seconds old here. Its end falls within this longer fade and must not
  // switch the screen off.
  globalUI.FadeTransitionScreen(0, 1, 0.6f);
  RunFor(1);
  EXPECT_FALSE(FindTapPoint("Play"));

  globalUI.FadeTransitionScreen(TransitionScreenFadeType::FadeOut);
  RunFor(0.5);
  // A later fade out, with nothing to interrupt it, does uncover the lobby.
  EXPECT_TRUE(FindTapPoint("Play"));
}

TEST_F(InterfaceTest, AButtonThatLocksItselfTakesOneTapAndSpringsBack) {
  ButtonBase& button = Find<ButtonBase>("ProbeButton");
  int clicks = 0;
  button.OnClick.Add(this, [&] {
    ++clicks;
    // The button is locked from within its own click, while the press animation is still under
    // way. It must refuse the second tap and yet return to full scale.
    button.DeactivateButton();
  });
  Step();
  // The place is looked up once, before the lock, and used for all three taps.
  const Vec2 place = FindTapPoint("ProbeButton").value();
  Tap(place);
  Tap(place);
  RunFor(0.5);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.GetTransform().GetLocalScale(), Vec3(1));

  button.ActivateButton();
  Tap(place);
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, AButtonWithAListTintsOnlyThoseAndIsInteractiveOnlyOnceInitialised) {
  ButtonBase& listing = Find<ButtonBase>("ListingButton");
  const auto colourOf = [&](const char* _part) { return FindObject(_part).GetComponent<Image>()->GetColor(); };
  // With a colour list set, the grey goes to the listed image, and the button's own image stays
  // white.
  listing.DeactivateButton();
  EXPECT_EQ(colourOf("Listed"), ButtonDeactivator::DEACTIVATED_BUTTON_COLOR);
  EXPECT_EQ(colourOf("ListingButton"), Color::WHITE);
  // A hidden part that happens to have the grey of a switched-off button is not listed, so it keeps it.
  FindObject("Hidden").GetComponent<Image>()->SetColor(ButtonDeactivator::DEACTIVATED_BUTTON_COLOR);
  listing.ActivateButton();
  EXPECT_EQ(colourOf("Listed"), Color::WHITE);
  EXPECT_EQ(colourOf("Hidden"), ButtonDeactivator::DEACTIVATED_BUTTON_COLOR);

  ButtonBase& dormant = Find<ButtonBase>("DormantButton");
  // Its parent is inactive, so the button has not been initialised yet. Activating the parent does
  // that at once, without a frame in between.
  EXPECT_FALSE(dormant.IsInteractive());
  FindObject("Dormant").SetActive(true);
  EXPECT_TRUE(dormant.IsInteractive());
}

TEST_F(InterfaceTest, ASceneChangeDropsRequestsUntilItIsOver) {
  std::vector<SceneType> changes;
  GameManager::Instance()->SetListenerToOnSceneChanged({this, [&](SceneType _scene) { changes.push_back(_scene); }},
                                                       true);
  // This request is under way when the helper asks for the main menu. The second request is
  // dropped, not queued, so the game ends in the gameplay scene and the listener hears of one
  // change.
  GameManager::Instance()->ChangeScene(SceneType::Gameplay);
  ChangeScene(SceneType::MainMenu);
  EXPECT_EQ(Scenes::GetActiveName(), "DuvodovedGameplay");
  EXPECT_THAT(changes, testing::ElementsAre(SceneType::Gameplay));
}

TEST_F(InterfaceTest, TheJoystickFollowsItsFirstFingerUntilItIsLetGo) {
  ChangeScene(SceneType::Gameplay);
  InputManager& input = Find<InputManager>("Controls");
  using enum PointerInput::Action;
  // The input is read after a full step, because a pushed event takes effect when the frame is
  // processed.
  const auto after = [&](PointerInput::Action _action, Vec2 _position, int _finger) {
    Input::Push(PointerInput{_action, _position, _finger});
    Step();
    return input.GetInput();
  };

  EXPECT_EQ(after(Down, {500, 500}, 1), Vec2(0));
  // A drag of 75 gives half, so 150 is the full reach. The next drag of 5 is about 0.03 of it and
  // counts as nothing, and one of 500 is cut to 1.
  EXPECT_NEAR(after(Move, {575, 500}, 1).x, 0.5, 0.01);
  EXPECT_EQ(after(Move, {505, 500}, 1), Vec2(0)) << "the dead zone";
  EXPECT_EQ(after(Move, {500, 1000}, 1), Vec2(0, 1));
  // A second finger may press, move and lift without disturbing the direction held by the first.
  after(Down, {800, 500}, 2);
  after(Move, {900, 500}, 2);
  EXPECT_EQ(after(Up, {900, 500}, 2), Vec2(0, 1));

  // The touch is taken away while the finger is still down, so its further moves must have no
  // effect.
  input.RemoveTouchFromJoystick();
  EXPECT_EQ(after(Move, {100, 500}, 1), Vec2(0));
}

TEST_F(InterfaceTest, ASnappingJoystickKeepsToEightDirectionsOrToItsOneAxis) {
  ChangeScene(SceneType::Gameplay);
  FloatingJoystick& joystick = Find<FloatingJoystick>("Joystick");
  joystick.SetSnapX(true);
  joystick.SetSnapY(true);
  const auto push = [&](Vec2 _offset) {
    using enum PointerInput::Action;
    const Vec2 from(500, 500);
    Input::Push(PointerInput{Down, from, 1});
    Input::Push(PointerInput{Move, from + _offset, 1});
    Step();
    const Vec2 direction = joystick.GetDirection();
    // Lifting the finger ends the push, so the next one starts from a new press.
    Input::Push(PointerInput{Up, from + _offset, 1});
    Step();
    return direction;
  };

  // Snapped diagonals are not shortened to length 1: both axes are full.
  EXPECT_EQ(push({70, 70}), Vec2(1, 1));
  EXPECT_EQ(push({10, 90}), Vec2(0, 1));
  EXPECT_EQ(push({-90, -10}), Vec2(-1, 0));
  joystick.SetAxisOptions(AxisOptions::Horizontal);
  // This push is about 18 degrees off straight up, nearer to up than to the diagonal. With a
  // single axis the sign of x alone decides, so even a slight lean gives the full 1.
  EXPECT_EQ(push({30, 90}), Vec2(1, 0));
}

using UiPartsTest = EngineTest;

TEST_F(UiPartsTest, AColourFlashEndsOnItsColourAndGoesBackToWhite) {
  LoadScene(R"(
children:
  Screen:
    extends: templates/ui/canvas
    children:
      Flash:
        rect: {size: [100, 100]}
        ClickColorAnimation: {clickColor: "#ff000080", animationTime: 0.2, renderers: [Left, Right]}
        children:
          Left: {Image: {}}
          Right: {Image: {}}
      Broken:
        rect: {size: [100, 100]}
        ClickColorAnimation: {clickColor: "#ff0000", animationTime: 0.2, renderers: [Only, ~]}
        children:
          Only: {Image: {}}
)");
  ClickColorAnimation& flash = Find<ClickColorAnimation>("Flash");
  // The last two digits of the colour, 80 in hexadecimal, are the alpha: 128 of 255.
  const Color pressed = Color{1, 0, 0, 128 / 255.0f};
  flash.OnPointerDown({});
  RunFor(0.1);
  // Halfway through the 0.2 seconds the colour must be between white and red, which shows that it
  // is blended and not set at once.
  const Color midway = Find<Image>("Left").GetColor();
  EXPECT_TRUE(midway != Color::WHITE && midway != pressed);
  RunFor(0.2);
  EXPECT_EQ(Find<Image>("Left").GetColor(), pressed);
  EXPECT_EQ(Find<Image>("Right").GetColor(), pressed);
  flash.OnPointerUp({});
  RunFor(0.3);
  EXPECT_EQ(Find<Image>("Right").GetColor(), Color::WHITE);

  // The gap in the list is reported on loading, before any press. The animation then does nothing,
  // even for the renderer that is set.
  EXPECT_EQ(CountLogged("ClickColorAnimation: renderer is not set at index 1"), 1);
  Find<ClickColorAnimation>("Broken").OnPointerDown({});
  RunFor(0.3);
  EXPECT_EQ(Find<Image>("Only").GetColor(), Color::WHITE);
}

TEST_F(UiPartsTest, AFixedJoystickMeasuresFromWhereItsRingWasPut) {
  LoadScene(R"(
children:
  Screen:
    extends: templates/ui/canvas
    children:
      Stick:
        rect: {size: [500, 500]}
        Image: {}
        FixedJoystick: {background: Ring, handle: Knob, deadZone: 0.1}
        children:
          Ring:
            rect: {at: [-50, -100], size: [300, 300]}
            children:
              Knob: {rect: {size: [100, 100]}, Image: {}}
)");
  Step();
  auto& stick = Find<FixedJoystick>("Stick");
  const Vec3 ring = FindObject("Ring").GetTransform().GetPosition();
  // The ring is placed off the middle of its parent, so measuring from the parent's centre would
  // give other values.
  const Vec2 centre(ring);

  stick.OnPointerDown({.id = 1, .position = centre + Vec2(75, 0)});
  // The ring is 300 wide, so 75 from its centre is half of its radius of 150.
  EXPECT_NEAR(stick.GetHorizontal(), 0.5f, 0.01f) << "a press off the centre pushes at once";
  stick.OnPointerDown({.id = 2, .position = centre});
  stick.OnDrag({.id = 2, .position = centre});
  EXPECT_NEAR(stick.GetHorizontal(), 0.5f, 0.01f) << "a second finger is ignored";
  // The pull goes far beyond the ring and is cut to length 1, and the ring must not follow the
  // finger.
  stick.OnDrag({.id = 1, .position = centre + Vec2(0, 600)});
  EXPECT_EQ(stick.GetDirection(), Vec2(0, 1));
  EXPECT_EQ(FindObject("Ring").GetTransform().GetPosition(), ring);
  EXPECT_TRUE(FindObject("Ring").IsActiveInHierarchy());

  stick.OnPointerUp({.id = 1});
  // Letting go ends the input, but the ring of a fixed joystick stays visible.
  EXPECT_FALSE(stick.Exists());
  EXPECT_TRUE(FindObject("Ring").IsActiveInHierarchy());
}

TEST_F(UiPartsTest, AnInvokedEventSwitchesItsObjectsAndThenTellsItsListeners) {
  LoadScene(R"(
children:
  Switch: {EngineEventInvoker: {activate: [Hidden], deactivate: [Shown]}}
  Hidden: {active: false}
  Shown: {}
)");
  std::vector<bool> seen;
  // The states are read inside the listener. Reading them after InvokeEvent returned would not
  // show that the switching comes first.
  Find<EngineEventInvoker>("Switch").OnInvoked.Add(this, [&] {
    seen = {FindObject("Hidden").IsActiveInHierarchy(), FindObject("Shown").IsActiveInHierarchy()};
  });
  Find<EngineEventInvoker>("Switch").InvokeEvent();
  EXPECT_THAT(seen, testing::ElementsAre(true, false));
}

TEST_F(UiPartsTest, EachChangeOfTheScreensShapeIsToldOnceAndOnlyOnce) {
  // Nothing has been added yet, so removing must not bring the detector into being.
  AspectRatioChangeDetector::RemoveListener(this);
  EXPECT_FALSE(Object::Find("AspectRatioChangeDetector")) << "removing creates nothing";

  std::vector<float> heard;
  AspectRatioChangeDetector::AddListener({this, [&](float _ratio) { heard.push_back(_ratio); }});
  // A frame without a change tells the listener nothing, not even the starting ratio.
  Step();
  // The listener was added before this scene was loaded and must still hear the changes after it.
  LoadScene("");
  Viewport::SetPixelSize({1920, 1080});
  // The new size holds for three frames but is told in the first one alone.
  Step(3);
  Viewport::SetPixelSize({540, 960});
  Step();
  EXPECT_THAT(heard, testing::ElementsAre(testing::FloatEq(1920 / 1080.0f), testing::FloatEq(540 / 960.0f)));
}

TEST_F(GameTest, ADoubleTapOnAgreeStartsTheIntroOnce) {
  Launch();
  RunFor(1);
  const Vec2 agree = FindTapPoint("Agree").value();
  Tap(agree);
  // The second tap lands while the first is already leading to the intro, and must not start it
  // again.
  Tap(agree);
  RunFor(3);
  EXPECT_EQ(CountLogged("Track event request: Tutorials GameIntro IntroCinematicStarted"), 1);
}

TEST_F(GameTest, AStoryThatCannotBeShownLeadsToTheFirstStageWithoutBeingReportedSeen) {
  // The component name is unknown, so the story cannot be built from this template. The start is
  // still reported, the completion is not, and the player moves on to the stage.
  WriteContent("templates/cinematics/intro", "NoSuchComponent: {}\n");
  Launch();
  Tap("Agree");
  EXPECT_TRUE(RunUntil([] { return Scenes::GetActiveName() == "DuvodovedGameplay"; }));
  EXPECT_EQ(CountLogged("Track event request: Tutorials GameIntro IntroCinematicStarted"), 1);
  EXPECT_EQ(CountLogged("IntroCinematicCompleted"), 0);
}

}  // namespace
}  // namespace Prototypes
