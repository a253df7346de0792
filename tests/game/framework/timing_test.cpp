#include <map>

#include "engine/tween/tween.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/framework/time/ticked_timers.h"
#include "game/framework/time/timer.h"
#include "game/framework/time/wait_and_do.h"
#include "sdk/core/runtime/time_utils.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

// Runs one wait of any kind and then calls back.
class Waiter : public Component {
 public:
  Routine Await(engine::Wait _wait, Callback<> _then) {
    co_await _wait;
    _then();
  }
  BOOST_DESCRIBE_CLASS(Waiter, (Component), (), (), ())
};

struct StatedLength {
  int milliseconds;
  int framesPerSecond;

  // The first frame whose clock is at or past the length, counted in whole numbers; never fewer than one.
  int64_t FramesToEnd() const { return std::max<int64_t>(1, (int64_t{milliseconds} * framesPerSecond + 999) / 1000); }
};

class StatedLengthsTest : public EngineTest, public testing::WithParamInterface<StatedLength> {
 protected:
  StatedLengthsTest() { LoadScene("extends: scenes/intro/storage"); }

  Callback<> Note(const char* _mechanism) {
    return {this, [this, _mechanism] { endedIn.try_emplace(_mechanism, Time::FrameNumber()); }};
  }
  void NoteWhen(bool _isDone, const char* _mechanism) {
    if (_isDone) endedIn.try_emplace(_mechanism, Time::FrameNumber());
  }

  std::map<std::string, int64_t> endedIn;
};

// Every mechanism that meets a stated length with a clock ends on the same frame, at 30, 60 and 144 frames a second.
// Floating point misses it by a frame at some of these (0.1f is a little over a tenth; six sixtieths, added, a little
// under).
TEST_P(StatedLengthsTest, EveryWaitEndsOnTheFirstFrameAtOrPastItsLength) {
  const StatedLength stated = GetParam();
  SetFrameRate(stated.framesPerSecond);
  Step(3);  // The first frame counts as a sixtieth whatever the rate.
  const float length = static_cast<float>(stated.milliseconds) / 1000;  // As content states it.
  const int64_t start = Time::FrameNumber();

  auto& waiter = Object::Create("Waiter").AddComponent<Waiter>();
  waiter.StartRoutine(waiter.Await(engine::Wait::Seconds(length), Note("routine")));
  waiter.StartRoutine(waiter.Await(engine::Wait::RealSeconds(length), Note("routine in real time")));
  WaitAndDo::Instance().Wait(length, Note("delayed call"));
  OnCompleteTimerController::Instance().RunTimer(length, Note("callback timer"));
  OnCompleteTimerController::Instance().RunPausableTimer(length, Note("pausable callback timer"));
  Tweens::Value(this, 0.0f, 1.0f, length, [](float) {}).SetOnComplete(Note("tween"));
  Tweens::Value(this, 0.0f, 1.0f, 0, [](float) {}).SetDelay(length).SetOnComplete(Note("tween's delay"));
  Timer timer;
  timer.WaitFor(length);
  PausableTimer pausable;
  pausable.SetTargetTime(Time::Now() + length);
  ReversedTimer countdown("countdown", length);
  countdown.Init();
  Duration sdkClock;  // As the SDK's timers count: the real frame time, capped.

  for (int64_t frame = 0; frame < stated.FramesToEnd() + 2; ++frame) {
    Step();
    NoteWhen(timer.IsCompleted(), "timer");
    NoteWhen(pausable.IsCompleted(), "pausable timer");
    NoteWhen(countdown.IsCompleted(), "countdown");
    sdkClock += sdk::TimeUtils::capped_unscaled_step();
    NoteWhen(sdkClock >= length, "SDK timer");
  }
  EXPECT_EQ(endedIn.size(), 11);
  for (const auto& [mechanism, frame] : endedIn) EXPECT_EQ(frame - start, stated.FramesToEnd()) << mechanism;
  EXPECT_EQ(sdk::TimeUtils::frames_per_second(), stated.framesPerSecond) << "the frame rate as people count it";
  pausable.PrepareForDestruction();
  countdown.PrepareForDestruction();
}

std::vector<StatedLength> AllLengthsAtAllRates() {
  std::vector<StatedLength> cases;
  for (const int framesPerSecond : {30, 60, 144}) {
    for (const int milliseconds : {25, 100, 300, 1000, 2500}) cases.push_back({milliseconds, framesPerSecond});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Lengths, StatedLengthsTest, testing::ValuesIn(AllLengthsAtAllRates()), [](const auto& _info) {
  return fmt::format("{}msAt{}fps", _info.param.milliseconds, _info.param.framesPerSecond);
});

}  // namespace
}  // namespace Prototypes
