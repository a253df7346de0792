/*
 * Checks services that run beside the game objects: ticks and pauses, timers, delayed calls,
 * object pools, weighted draws and log lines. Many callbacks append one letter to a shared
 * journal, so a test sees both what ran and in which order, and TakeJournal empties it for the
 * next check. Tests start work, advance time with Step or RunFor, and sometimes pause or change
 * the scene in between. Templates for pools are kept across scenes, so that they outlive such a
 * change.
 */
#include "game/framework/core/updatable_class_base.h"
#include "game/framework/data/random_by_chance.h"
#include "game/framework/diagnostics/config.h"
#include "game/framework/pools/main_factory.h"
#include "game/framework/pools/objects_pooler.h"
#include "game/framework/pools/prefab_factory.h"
#include "game/framework/time/on_complete_timer.h"
#include "game/framework/time/ticked_timers.h"
#include "game/framework/time/timer.h"
#include "game/framework/time/wait_and_do.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

// Writes its name to a journal on each tick and each pause.
struct Ticker : UpdatableClassBase {
  // Init is called here, so a Ticker takes part in ticks and pauses as soon as it exists.
  Ticker(char _name, std::string& _journal) : name(_name), journal(_journal) { Init(); }

  void Update() override { Note(); }
  void SetPauseState(bool) override { Note(); }
  std::string GetDebugIdentifier() const override { return {name}; }

  void Note() {
    journal += name;
    // Leaves in the middle of the walk that is calling it, which puts the list under change while
    // it is being read.
    if (leavesWhenCalled) PrepareForDestruction();
  }

  char name;
  std::string& journal;
  bool leavesWhenCalled = false;
};

class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { LoadScene("extends: scenes/intro/storage"); }

  Callback<> Note(char _name) {
    return {this, [this, _name] { journal += _name; }};
  }
  std::string TakeJournal() { return std::exchange(journal, ""); }

  static Ref<Transform> MakeTemplate(const char* _name) {
    Object& object = Object::Create(_name);
    // Without this a scene change would destroy the template together with the scene.
    object.KeepAcrossScenes();
    return object.GetTransform();
  }

  // Bound before the constructor body loads the scene, because members are initialised first. The
  // controller must therefore outlive scene changes.
  OnCompleteTimerController& timers = OnCompleteTimerController::Instance();
  std::string journal;
};

TEST_F(ServicesTest, TheFirstManagerWinsAndALaterCopyTakesItsObjectAlong) {
  const Ref<MainFactory> first = MainFactory::Instance();
  // The copy carries two managers that already exist; its whole object is gone after one step, and
  // the first factory stays in place.
  LoadScene("children: {Copy: {MainFactory: {}, SaveManager: {}}}");
  Step();
  EXPECT_EQ(MainFactory::Instance(), first);
  EXPECT_FALSE(Object::Find("Copy"));
}

TEST_F(ServicesTest, LeavingMidWalkCostsTheNextATickButNeverAPause) {
  Ticker a('a', journal), b('b', journal), c('c', journal);
  auto d = std::make_unique<Ticker>('d', journal);
  a.leavesWhenCalled = true;
  // When a leaves during its own call, b moves into its place and misses this tick.
  Step();
  EXPECT_EQ(TakeJournal(), "acd");

  b.leavesWhenCalled = true;
  d.reset();
  Pauser::Instance().PauseRequest(true);
  // The second request changes nothing, as the journal holds one letter per listener. This time b
  // leaves during the walk and c is still told; e is created during the pause and hears of it at
  // once.
  Pauser::Instance().PauseRequest(true);
  const Ticker newcomer('e', journal);
  EXPECT_EQ(TakeJournal(), "bce");
}

TEST_F(ServicesTest, TimersFireInOrderAndNeverInTheirStartingFrame) {
  TimerHandle second;
  // The handle is captured by reference because it is assigned after this timer has been started.
  timers.RunTimer(0, {this, [&] {
                        journal += 'a';
                        OnCompleteTimerController::StopTimer(second);
                        timers.RunTimer(0, Note('d'));  // Drawn from the pool that has just got these two back.
                        timers.RunTimer(0, Note('e'));
                      }});
  second = timers.RunTimer(0, Note('b'));
  timers.RunTimer(0, Note('c'));
  Step();
  EXPECT_EQ(TakeJournal(), "ac");

  // The handle is stale now, and its pooled timer may already serve d or e. Stopping through it
  // must leave both running.
  OnCompleteTimerController::StopTimer(second);
  Step();
  EXPECT_EQ(TakeJournal(), "de");
}

TEST_F(ServicesTest, APauseHoldsOnlyWhatFollowsIt) {
  ReversedTimer countdown("countdown", 1);
  PausableStopwatch stopwatch("stopwatch", 1);
  countdown.Init();
  stopwatch.Init();
  // Keeps the stopwatch at 0.5 even after the pause ends.
  stopwatch.SetUnpauseAllowedState(false);
  timers.RunPausableTimer(1, Note('p'));
  timers.RunTimer(1, Note('t'));
  WaitAndDo::Instance().Wait(1.5, Note('w'));
  RunFor(0.5);

  Pauser::Instance().PauseRequest(true);
  // Started during the pause, this timer is not held by it and fires after its 2 seconds. The
  // paused one keeps its remaining 0.5, so after the pause it is silent at 0.4 and fires by 0.6.
  timers.RunPausableTimer(2, Note('s'));
  RunFor(5);
  EXPECT_EQ(TakeJournal(), "tws");

  Pauser::Instance().PauseRequest(false);
  RunFor(0.4);
  EXPECT_EQ(TakeJournal(), "");
  EXPECT_NEAR(countdown.GetCurrentTime(), 0.1, 0.02);
  RunFor(0.2);
  EXPECT_EQ(TakeJournal(), "p");
  EXPECT_EQ(countdown.GetCurrentTime(), 0);
  EXPECT_NEAR(stopwatch.GetCurrentTime(), 0.5, 0.02);
}

TEST_F(ServicesTest, ATimersShareIsFrozenByAPauseAndThePauserListsWhoFollowsIt) {
  PausableTimer timer("Probe timer");
  EXPECT_EQ(timer.GetPercentageDone(), 1) << "a new timer counts as completed";
  timer.SetTargetTime(Time::Now() + 2);
  RunFor(0.5);
  EXPECT_NEAR(timer.GetPercentageDone(), 0.25f, 0.01f);
  Pauser::Instance().PauseRequest(true);
  RunFor(3);
  // Of the 2 seconds 0.5 have passed, a share of 0.25, and three paused seconds must not add to
  // it. Afterwards 0.5 brings it to half, and 1.1 more to the end.
  EXPECT_NEAR(timer.GetPercentageDone(), 0.25f, 0.01f);
  Pauser::Instance().DebugPausables();
  EXPECT_EQ(CountLogged("Pausables amount: "), 1);
  EXPECT_EQ(CountLogged("Prototypes::PausableTimer, identifier: Probe timer"), 1);

  Pauser::Instance().PauseRequest(false);
  RunFor(0.5);
  EXPECT_FALSE(timer.IsCompleted());
  RunFor(1.1);
  EXPECT_EQ(timer.GetPercentageDone(), 1);
  timer.PrepareForDestruction();
}

TEST_F(ServicesTest, APoolForgetsWhatIsTakenOutOfItFreeOrInUse) {
  ObjectsPooler<Transform> pool(MakeTemplate("Crate"), nullptr);
  Transform& kept = pool.GetObject();
  Transform& lent = pool.GetObject();
  // One object is removed while free and the other while lent out. The count drops to 0, and the
  // next request must not hand out the removed one.
  pool.MakeObjectFree(kept);
  pool.RemoveObjectFromPooler(kept);
  pool.RemoveObjectFromPooler(lent);
  EXPECT_EQ(pool.GetSpawnedObjectsAmount(), 0);
  EXPECT_NE(&pool.GetObject(), &kept);
  pool.RemoveObjectFromPooler(kept);
  EXPECT_EQ(CountLogged("Can't remove object from pooler. Object not found"), 1);
  EXPECT_TRUE(kept.GetObject().IsActive()) << "the pool leaves what it forgets alone";
}

TEST_F(ServicesTest, DelayedCallsCrossScenesUnlessTheirOwnerDoesNot) {
  const Object& owner = Object::Create("Owner");
  WaitAndDo::Instance().WaitFrames(0, Note('0'));
  WaitAndDo::Instance().WaitFrames(2, Note('2'));
  // These two callbacks belong to an object of the old scene, so they end with it. The ones owned
  // by the test carry on into the next scene.
  WaitAndDo::Instance().Wait(0.1, {owner, [&] { journal += 'w'; }});
  const TimerHandle orphan = timers.RunTimer(100, {owner, [&] { journal += 't'; }});
  LoadScene("");
  Step();
  EXPECT_EQ(TakeJournal(), "0");
  RunFor(1);
  EXPECT_EQ(TakeJournal(), "2");
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(ServicesTest, PoolsReuseTheOldestAndShedTheirSurplusWhenIdle) {
  MainFactory& factory = *MainFactory::Instance();
  const Ref<Component> prefab = MakeTemplate("Thing")->GetObject().AddComponent<PrefabReference>();
  // The limit of 30 makes TryGetPrefabProduct return nothing once thirty are out, which ends the
  // loop.
  std::vector<Ref<Component>> products;
  while (const Ref<Component> product = factory.TryGetPrefabProduct(prefab, 30)) products.push_back(product);
  ASSERT_EQ(products.size(), 30u);

  for (const Ref<Component>& product : products) factory.MakePrefabProductFree(*product);
  // Freeing the same product twice is logged and must not put it into the pool a second time.
  factory.MakePrefabProductFree(*products[0]);
  EXPECT_EQ(CountLogged("Cannot make the object free"), 1);
  RunFor(9);
  // Products were freed in order, so the first is the oldest. Taking it also restarts the idle
  // time: nothing is shed 9 seconds later, but by 11 seconds the pool has shrunk.
  EXPECT_EQ(products[0], &factory.GetPrefabProduct(prefab));

  RunFor(9);
  EXPECT_EQ(factory.GetSpawnedPrefabProductsAmount(prefab), 30);
  RunFor(2);
  EXPECT_EQ(factory.GetSpawnedPrefabProductsAmount(prefab), 21);
  // Nine of thirty are shed, which leaves 21. Product 0 is in use, so the oldest free ones, 1 to
  // 9, go and 10 stays.
  EXPECT_TRUE(products[0] && !products[9] && products[10]);
}

TEST_F(ServicesTest, WorldPoolsEndWithTheirSceneAndInterfacePoolsForgetWhatItTook) {
  MainFactory& factory = *MainFactory::Instance();
  const Ref<Transform> enemy = MakeTemplate("Enemy");
  const Ref<Transform> cell = MakeTemplate("Cell");
  const Ref<Transform> liveEnemy = factory.GetPrefabProduct(enemy);
  // This cell now belongs to an object of the scene and is destroyed with it, while the one freed
  // below survives in its pool.
  factory.GetPrefabProductUI(cell).SetParent(Object::Create("Grid").GetTransform());
  factory.MakePrefabProductFree(factory.GetPrefabProductUI(cell));

  LoadScene("");
  EXPECT_FALSE(liveEnemy);
  EXPECT_EQ(factory.GetSpawnedPrefabProductsAmount(enemy), 0);
  EXPECT_EQ(factory.GetSpawnedPrefabProductsAmount(cell), 1);
}

TEST_F(ServicesTest, WeightedDrawsFollowTheWeights) {
  struct Entry : IContainsChance<int> {
    Entry(float _chance, int _value) : chance(_chance), value(_value) {}
    float GetChance() const override { return chance; }
    int GetObject() const override { return value; }
    float chance;
    int value;
  };
  // The weights add up to 4, so 4000 draws should give about 1000, 0 and 3000. A weight of 0 must
  // not be drawn at all.
  const std::vector<Entry> table = {{1, 0}, {0, 1}, {3, 2}};
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i)
    ++counts[RandomByChance::GetRandomByChance(RandomByChance::ConvertToIContainsChance<int>(table))];
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);

  // An empty table gives the default value and logs an error.
  EXPECT_EQ(RandomByChance::GetRandomByChance<int>({}), 0);
  EXPECT_EQ(CountLogged("Random chance not found using chances: "), 1);
}

TEST_F(ServicesTest, AnalyticsLinesKeepTheirShapeAndTheirOwnSwitch) {
  // Empty parts are left out together with their space, and the result -1 adds no second line.
  EXPECT_EQ(LogMessageBuilder::BuildAnalyticsLog("A", "", "C", "", {}, -1), "Analytics: A C ");
  EXPECT_EQ(LogMessageBuilder::BuildAnalyticsLog("A", "B", "C", "D", 3, 0),
            "Analytics: A B C D 3\n0 - success, Event sent succesfully");

  // Turns off ordinary logging, errors included; analytics lines still get through.
  Config::SHOW_DEBUG_LOGS = false;
  Logger::LogError("silenced");
  Logger::LogAnalytics("heard", "", "", "", {}, 12);
  EXPECT_EQ(CountLogged("silenced"), 0);
  EXPECT_EQ(CountLogged("result int value: 12"), 1);
}

}  // namespace
}  // namespace Prototypes
