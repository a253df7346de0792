/*
 * Checks when tweens read their start value, how they pause, return, cancel and complete, and that
 * the easing curves are continuous. Each tween test starts a tween, runs game time to a chosen
 * point and compares the value with the linear position expected there, counting completions along
 * the way.
 */
#include "engine/tween/tween.h"

#include "platform/text/enum_names.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayEvenWhenInactive) {
  Transform& target = Object::Create("Target").GetTransform();
  target.GetObject().SetActive(false);
  int completions = 0;
  // The id is kept rather than the tween, because the tween is gone once it completes and looking
  // up the id then finds nothing.
  const int id =
      Tweens::Move(target, Axis::X, 10, 1).SetDelay(0.5f).SetOnComplete({this, [&] { ++completions; }}).GetId();
  RunFor(0.25);
  // This falls within the delay, so the tween starts from 6. At time 1 it is halfway to 10, which
  // is 8, and z keeps its 3 because only x is driven.
  target.SetPosition({6, 0, 3});
  RunFor(0.75);
  EXPECT_NEAR(target.GetPosition().x, 8, 0.01);

  Tweens::Find(id)->Pause();
  RunFor(2);
  Tweens::Find(id)->Resume();
  RunFor(0.6);
  EXPECT_EQ(target.GetPosition(), Vec3(10, 0, 3));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::Find(id));
}

TEST_F(TweenTest, ARoundTripIsThereAndBackAndCancellingSkipsTheCompletion) {
  float value = -1;
  int completions = 0;
  const auto start = [&]() -> Tween& {
    return Tweens::Value(this, 0, 1, 0.5f, [&](float _value) { value = _value; }).SetOnComplete({this, [&] {
                                                                                                   ++completions;
                                                                                                 }});
  };
  // The way there takes 0.5 and the way back another 0.5, so 0.75 is halfway back. The whole trip
  // counts as one completion.
  start().SetPingPong(1);
  RunFor(0.75);
  EXPECT_NEAR(value, 0.5, 0.01);
  RunFor(0.3);
  EXPECT_EQ(value, 0);

  start().Cancel();
  start().Complete();
  RunFor(1);
  EXPECT_EQ(value, 1);
  // One completion comes from the round trip and one from Complete. The cancelled tween adds none.
  EXPECT_EQ(completions, 2);
}

TEST(Ease, NoEaseJumps) {
  for (const Ease ease : platform::EnumValues<Ease>()) {
    for (int i = 0; i < 1000; ++i) {
      // A thousandth of the way may change the value by at most 0.05. Going through the enum's
      // values brings a newly added ease under the same check.
      ASSERT_NEAR(ApplyEase(ease, i / 1000.0f), ApplyEase(ease, (i + 1) / 1000.0f), 0.05) << platform::EnumName(ease);
    }
  }
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.6f), 1);
  // The first half of the curve is 4 * t^3, and 4 * 0.25^3 = 0.0625.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutCubic, 0.25f), 0.0625f);
}

}  // namespace
}  // namespace engine
