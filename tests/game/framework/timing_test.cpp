#include <map>

#include "engine/physics/contact_listeners.h"
#include "engine/tween/tween.h"
#include "game/framework/core/class_updater.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/framework/time/ticked_timers.h"
#include "game/framework/time/timer.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/goals/survive_time_goal.h"
#include "sdk/core/runtime/time_utils.h"
#include "tests/game/run/flow/run_test.h"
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

// The parts of a frame from which something can be started, and the time between two frames.
enum class Part { BetweenFrames, FirstFrame, PhysicsStep, Contact, Update, LateUpdate };
constexpr std::string_view PART_NAMES[] = {"between frames", "first frame", "physics step",
                                           "contact",        "update",      "late update"};

// Once it has been given something to start, starts it from its part of the next frame that has that part.
class Starter : public Component, public ITriggerListener {
 public:
  Part part = Part::Update;
  std::function<void()> start;

 private:
  void OnFirstFrame() override { TryStart(Part::FirstFrame); }
  void OnPhysicsStep() override { TryStart(Part::PhysicsStep); }
  void OnTriggerEnter(Collider& /*_other*/) override { TryStart(Part::Contact); }
  void OnUpdate() override { TryStart(Part::Update); }
  void OnLateUpdate() override { TryStart(Part::LateUpdate); }
  void TryStart(Part _part) {
    if (_part == part && start) std::exchange(start, nullptr)();
  }
  BOOST_DESCRIBE_CLASS(Starter, (Component), (), (), ())
};

class StatedLengthsTest : public EngineTest, public testing::WithParamInterface<StatedLength> {
 protected:
  StatedLengthsTest() {
    // The trigger senses the rock when it is moved onto it.
    LoadScene(R"(extends: scenes/intro/storage
children:
  Trigger: {position: [10, 0, 0], CircleCollider: {isTrigger: true}}
  Rock: {position: [-10, 0, 0], CircleCollider: {}})");
    waiter = Object::Create("Waiter").AddComponent<Waiter>();
    for (const Part part : {Part::PhysicsStep, Part::Contact, Part::Update, Part::LateUpdate}) {
      Starter& starter = FindObject(part == Part::Contact ? "Trigger" : "Rock").AddComponent<Starter>();
      starter.part = part;
      starters.emplace_back(starter);
    }
    // After the starters, so that a start in a late update comes before the step of the frame-by-frame clocks.
    ClassUpdater::Instance();
    OnCompleteTimerController::Instance();
    WaitAndDo::Instance();
  }
  void TearDown() override {
    for (const auto& [name, timer] : pausables) timer->PrepareForDestruction();
    for (const auto& [name, countdown] : countdowns) countdown->PrepareForDestruction();
    EngineTest::TearDown();
  }

  // Every mechanism that meets a stated length with a clock, each to note the frame in which it ends.
  void StartAll(Part _part, float _length) {
    const std::string part(PART_NAMES[static_cast<int>(_part)]);
    startedIn[part] = Time::FrameNumber();
    const auto note = [&](const char* _mechanism) {
      return Callback<>(this,
                        [this, name = part + ": " + _mechanism] { endedIn.try_emplace(name, Time::FrameNumber()); });
    };
    waiter->StartRoutine(waiter->Await(engine::Wait::Seconds(_length), note("routine")));
    waiter->StartRoutine(waiter->Await(engine::Wait::RealSeconds(_length), note("routine in real time")));
    WaitAndDo::Instance().Wait(_length, note("delayed call"));
    OnCompleteTimerController::Instance().RunTimer(_length, note("callback timer"));
    OnCompleteTimerController::Instance().RunPausableTimer(_length, note("pausable callback timer"));
    Tweens::Value(this, 0.0f, 1.0f, _length, [](float) {}).SetOnComplete(note("tween"));
    Tweens::Value(this, 0.0f, 1.0f, 0, [](float) {}).SetDelay(_length).SetOnComplete(note("tween's delay"));
    timers.emplace_back(part + ": timer", std::make_unique<Timer>()).second->WaitFor(_length);
    pausables.emplace_back(part + ": pausable timer", std::make_unique<PausableTimer>())
        .second->SetTargetTime(Time::Now() + _length);
    countdowns.emplace_back(part + ": countdown", std::make_unique<ReversedTimer>("countdown", _length)).second->Init();
  }

  void NoteTheEnded() {
    const auto noteWhen = [this](bool _isDone, const std::string& _name) {
      if (_isDone) endedIn.try_emplace(_name, Time::FrameNumber());
    };
    for (const auto& [name, timer] : timers) noteWhen(timer->IsCompleted(), name);
    for (const auto& [name, timer] : pausables) noteWhen(timer->IsCompleted(), name);
    for (const auto& [name, countdown] : countdowns) noteWhen(countdown->IsCompleted(), name);
  }

  Ref<Waiter> waiter;
  std::vector<Ref<Starter>> starters;
  std::map<std::string, int64_t> startedIn;  // By part.
  std::map<std::string, int64_t> endedIn;    // By part and mechanism.
  std::vector<std::pair<std::string, std::unique_ptr<Timer>>> timers;
  std::vector<std::pair<std::string, std::unique_ptr<PausableTimer>>> pausables;
  std::vector<std::pair<std::string, std::unique_ptr<ReversedTimer>>> countdowns;
};

// Every mechanism that meets a stated length with a clock ends on the first frame whose clock has reached it, counted
// from the frame in which it starts, whatever part of that frame starts it, at 30, 60 and 144 frames a second. Floating
// point misses it by a frame at some of these (0.1f is a little over a tenth; six sixtieths, added, a little under),
// and a clock that adds up frames misses it by one when it is started in the frame before its own step.
TEST_P(StatedLengthsTest, EveryWaitEndsOnTheFirstFrameAtOrPastItsLength) {
  const StatedLength stated = GetParam();
  SetFrameRate(stated.framesPerSecond);
  Step(3);  // The first frame counts as a sixtieth whatever the rate.
  const float length = static_cast<float>(stated.milliseconds) / 1000;  // As content states it.

  StartAll(Part::BetweenFrames, length);
  const int64_t start = Time::FrameNumber();
  Duration sdkClock;  // As the SDK's timers count: the real frame time, capped.
  for (const Ref<Starter>& starter : starters) starter->start = [=, this] { StartAll(starter->part, length); };
  Starter& firstFrame = waiter->GetObject().AddComponent<Starter>();
  firstFrame.part = Part::FirstFrame;
  firstFrame.start = [=, this] { StartAll(Part::FirstFrame, length); };
  FindObject("Trigger").GetTransform().SetPosition({-10, 0, 0});

  // Physics steps come less often than frames at 144 a second.
  for (int64_t frame = 0; frame < stated.FramesToEnd() + 6; ++frame) {
    Step();
    NoteTheEnded();
    sdkClock += sdk::TimeUtils::capped_unscaled_step();
    if (sdkClock >= length) endedIn.try_emplace("between frames: SDK timer", Time::FrameNumber());
  }
  ASSERT_EQ(startedIn.size(), std::size(PART_NAMES));
  EXPECT_EQ(endedIn.size(), 10 * std::size(PART_NAMES) + 1);
  for (const auto& [name, frame] : endedIn) {
    EXPECT_EQ(frame - startedIn.at(name.substr(0, name.find(':'))), stated.FramesToEnd()) << name;
  }
  EXPECT_EQ(startedIn.at("between frames"), start);
  EXPECT_EQ(sdk::TimeUtils::frames_per_second(), stated.framesPerSecond) << "the frame rate as people count it";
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

// A survive goal of 8 s warns of its boss at 5 s left and ends at none, each on its own frame whatever part of a frame
// started the goal: the first starts in an update, the next in the late update in which the first ends. The alert reads
// the countdown in an update, before the updater's step in the late update.
class SurviveGoalLengthsTest : public Duvodoved::Gameplay::RunTest, public testing::WithParamInterface<int> {};

TEST_P(SurviveGoalLengthsTest, TheAlertAndTheEndComeOnTheFirstFrameAtOrPastTheirTime) {
  using Duvodoved::Gameplay::SurviveTimeGoal;
  SetFrameRate(GetParam());
  Start(Survive(8) + Survive(8));
  const Object& alert = FindObject("BossAlert").GetTransform().FindChild("Warning")->GetObject();
  for (int index = 0; index < 2; ++index) {
    const Ref<SurviveTimeGoal> goal = Goals().GetCurrentGoal().As<SurviveTimeGoal>();
    ASSERT_TRUE(goal);
    std::optional<int64_t> started;  // The last frame that reads the whole time, which is the one in which it starts.
    std::optional<int64_t> alerted;
    bool isHidden = false;  // The last goal's alert hides as this one starts.
    for (int frame = 0; Goals().GetCurrentGoalIndex() == index && frame < 10 * GetParam(); ++frame) {
      if (goal->GetTimeLeft() == Duration(8)) started = Time::FrameNumber();
      isHidden = isHidden || !alert.IsActive();
      if (alert.IsActive() && isHidden) alerted = alerted.value_or(Time::FrameNumber());
      Step();
    }
    ASSERT_TRUE(started && alerted) << index;
    EXPECT_EQ(*alerted - *started, (StatedLength{3000, GetParam()}.FramesToEnd())) << index;
    EXPECT_EQ(Time::FrameNumber() - *started, (StatedLength{8000, GetParam()}.FramesToEnd())) << index;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, SurviveGoalLengthsTest, testing::Values(30, 60, 144),
                         [](const auto& _info) { return fmt::format("At{}fps", _info.param); });

}  // namespace
}  // namespace Prototypes
