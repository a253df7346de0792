/*
 * Checks how queued key and pointer inputs become what a frame sees. Inputs are pushed between
 * frames, and the next Step gathers all of them into held, pressed, released and touch state.
 */
#include "engine/input/input.h"

#include "engine/runtime/main_loop.h"
#include "tests/support/engine_test.h"

using namespace engine;
using enum PointerInput::Action;

using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinOneFrameIsSeenForThatFrame) {
  Input::Push(KeyInput{Key::Left, true});
  Input::Push(KeyInput{Key::Left, false});
  Input::Push(PointerInput{Down, {10, 10}});
  Input::Push(PointerInput{Up, {15, 10}});
  Step();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Left) && Input::WasKeyReleased(Key::Left));
  // The key counts for this frame although it is already up again, so a quick tap still moves
  // something.
  EXPECT_EQ(Input::GetKeyAxes(), Vec2(-1, 0));
  ASSERT_NE(Input::GetNewTouch(), nullptr);
  EXPECT_TRUE(Input::GetNewTouch()->ended);
  EXPECT_EQ(Input::GetNewTouch()->delta, Vec2(5, 0));

  Step();
  EXPECT_FALSE(Input::IsKeyHeld(Key::Left));
  EXPECT_TRUE(Input::GetTouches().empty());
}

TEST_F(InputTest, RepeatsAreNoNewPressesAndMinimisingLetsGoOfEverything) {
  Input::Push(KeyInput{Key::W, true});
  Input::Push(PointerInput{Down, {10, 10}, 3});
  Step();
  Input::Push(KeyInput{Key::W, true});
  // A move of a pointer that is not down starts no touch.
  Input::Push(PointerInput{Move, {99, 99}});
  Step();
  EXPECT_TRUE(Input::IsKeyHeld(Key::W));
  EXPECT_FALSE(Input::WasKeyPressed(Key::W));
  EXPECT_EQ(Input::GetTouches().size(), 1u);

  // Going to the background and back before any frame still releases the key and ends the touch,
  // without an up input.
  MainLoop::SetInBackground(true);
  MainLoop::SetInBackground(false);
  Step();
  EXPECT_FALSE(Input::IsKeyHeld(Key::W));
  EXPECT_TRUE(Input::GetTouches().at(0).ended);
}
