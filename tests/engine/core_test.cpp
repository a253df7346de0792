/*
 * Pins down what the core helpers promise when objects die or change at awkward moments:
 * references to dead objects, events altered while they are raised, callbacks that replace
 * themselves and work handed over by other threads. The remaining tests fix the conventions of the
 * random streams, the rotation maths and the curves.
 */
#include "engine/core/application.h"
#include "engine/core/curve.h"
#include "tests/support/engine_test.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;

using CoreTest = EngineTest;

TEST_F(CoreTest, ADeadRefStaysDeadWhenItsSlotIsReused) {
  auto first = std::make_unique<Tracked>();
  const Ref<Tracked> ref = *first;
  const Ref<Tracked> same = ref;
  // The first object must be gone before the second is made, so that its slot is free to be taken.
  // The old reference must not then find the newcomer.
  first.reset();
  const Tracked second;

  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(ref == same);
  EXPECT_THROW(ref->GetHandle(), std::logic_error);
  EXPECT_THROW(Ref<Tracked>()->GetHandle(), std::logic_error);
}

TEST_F(CoreTest, AnEventRaisesOverASnapshotButSkipsDeadOwners) {
  Event<int> event;
  std::string calls;
  Tracked removed;
  auto destroyed = std::make_unique<Tracked>();
  // On the first raise this adds 'a', then removes one listener, destroys the owner of another and
  // adds a new one. The removed listener still runs because the round works on a snapshot, the
  // dead owner's is skipped and the new one waits: "ab".
  const ListenerToken first = event.Add(this, [&] {
    calls += 'a';
    event.Remove(removed);
    destroyed.reset();
    event.Add(this, [&](int _value) { calls += std::to_string(_value); });
  });
  event.Add(removed, [&] { calls += 'b'; });
  event.Add(*destroyed, [&] { calls += 'c'; });

  event.Raise(1);
  // With the first listener gone, only the one added during the last round is left, and it appends
  // "2".
  event.Remove(first);
  event.Raise(2);
  EXPECT_EQ(calls, "ab2");
}

TEST_F(CoreTest, ListenersSurviveAThrowingNeighbourAndTheEventsDestruction) {
  auto event = std::make_unique<Event<>>();
  bool reached = false;
  // The first listener destroys the event that is being raised, so Raise may not rely on the event
  // once a listener has run.
  event->Add(this, [&] { event.reset(); });
  event->Add(this, [] { throw std::runtime_error("boom"); });
  event->Add(this, [&] { reached = true; });

  event->Raise();
  EXPECT_TRUE(reached);
  // The exception does not leave Raise. It is recorded, and the listeners after it still run.
  EXPECT_THAT(TakeExceptions(), ElementsAre("boom"));
}

TEST_F(CoreTest, ACallbackMayReplaceItself) {
  std::string seen;
  Callback<> callback;
  // `text` belongs to the closure and is read after the callback has been cleared, so the closure
  // must live until the call returns. Forty characters are too many for the usual small-string
  // storage and lie on the heap.
  callback = {this, [&, text = std::string(40, 'x')] {
                callback = nullptr;
                seen = text;
              }};
  callback();
  EXPECT_EQ(seen.size(), 40u);
}

TEST_F(CoreTest, OtherThreadsReachTheMainThreadOnTheNextFrame) {
  bool ran = false;
  std::thread([&] {
    Log::Info("from a worker");
    Application::Post([&] { ran = true; });
  }).join();
  // The thread has been joined, so its work is certainly queued. Nothing may show before the next
  // frame.
  EXPECT_EQ(CountLogged("from a worker"), 0);

  Step();
  EXPECT_EQ(CountLogged("from a worker"), 1);
  EXPECT_TRUE(ran);
}

TEST(Random, IntegerRangesExcludeTheTop) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Random, TheServicesDrawFromAStreamOfTheirOwnThatTheSeedRepeats) {
  const auto game = [](int _serviceDraws) {
    // Seeding resets both streams. The service draws come first in the list, so the game's five
    // numbers start at index 3 when there are three of them.
    Random::Seed(7);
    std::vector<std::uint64_t> drawn;
    for (int i = 0; i < _serviceDraws; ++i) drawn.push_back(ServiceRandom::Bits());
    for (int i = 0; i < 5; ++i) drawn.push_back(static_cast<std::uint64_t>(Random::Range(0, 1 << 30)));
    return drawn;
  };
  const std::vector<std::uint64_t> alone = game(0);
  const std::vector<std::uint64_t> withServices = game(3);
  EXPECT_TRUE(std::equal(alone.begin(), alone.end(), withServices.begin() + 3)) << "the game's numbers moved";
  EXPECT_EQ(withServices, game(3));
  for (int i = 0; i < 100; ++i) {
    const double fraction = ServiceRandom::Fraction();
    EXPECT_TRUE(fraction >= 0 && fraction < 1) << fraction;
  }
}

TEST(Math, TurnsAreClockwiseOnScreenAndZeroVectorsHarmless) {
  EXPECT_LT(SqrDistance(Euler(0, 90, 0) * FORWARD, RIGHT), 1e-9);
  EXPECT_LT(SqrDistance(Euler(90, 0, 0) * UP, FORWARD), 1e-9);
  EXPECT_LT(SqrDistance(LookRotation(-RIGHT) * FORWARD, -RIGHT), 1e-9);
  // The angles must come back as they went in: 200 may not return as -160. The second case looks
  // straight along the pole, where turn and roll cannot be told apart.
  for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(90, 45, 0), Vec3(0, 0, 270)}) {
    EXPECT_LT(SqrDistance(ToEuler(Euler(angles)), angles), 1e-3);
  }
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  EXPECT_EQ(LookRotation(Vec3(0)), Quat());
  // std::round would give 3 here.
  EXPECT_EQ(RoundToInt(2.5), 2);
}

TEST(Curve, PassesThroughItsPointsWithoutOvershoot) {
  const Curve curve({{0, 0}, {0.2f, 1}, {1, 1}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 1);
  // A smooth curve that climbs steeply to 1 could swing above it before the next point. Between
  // two equal points it has to stay level.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 1}}).Evaluate(0.5f), 0.25f);
}

}  // namespace
}  // namespace engine
