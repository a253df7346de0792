/*
 * Checks the order in which objects and components are created, updated, switched and destroyed,
 * and how scene loads, routines, game time and transforms behave around that. A probe component
 * appends each hook to one shared journal string, and a test acts, steps a frame and compares the
 * whole string, so an extra, absent or misplaced call fails it. The journal outlives a single
 * test, so it has to be emptied before the part that is to be measured. The transform tests at the
 * end read positions and rectangles instead.
 */
#include "engine/content/type_registry.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "platform/time/clock.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

std::string journal;

// Reading also empties the journal, so each check covers only what happened since the one before.
std::string TakeJournal() { return std::exchange(journal, ""); }

// Writes each of its hooks to the journal.
class Probe : public Component {
 public:
  // The three notes mark the stages of a routine: before its first wait, after the end of a frame,
  // and after a nested routine has finished its own half second.
  Routine Count() {
    Note("started");
    co_await Wait::EndOfFrame();
    Note("drawn");
    co_await Pause(0.5);
    Note("waited");
  }

  // Updates are noted only while this is set, which keeps the per-frame hook out of the other
  // tests' journals.
  std::function<void()> duringUpdate;

 private:
  Routine Pause(double _seconds) { co_await Wait::Seconds(_seconds); }

  void Note(const char* _hook) { journal += fmt::format("{}.{} ", GetName(), _hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool _paused) override { Note(_paused ? "pause" : "resume"); }
  void OnUpdate() override {
    if (!duringUpdate) return;
    Note("update");
    duringUpdate();
  }

  BOOST_DESCRIBE_CLASS(Probe, (Component), (), (), ())
};

class SceneTest : public EngineTest {
 protected:
  // The type has to be registered before a scene text can name Probe.
  SceneTest() { RegisterTypes<Probe>(); }

  // Drops the notes of creation and first frame, so a test starts with running objects and an
  // empty journal.
  void LoadRunning(std::string_view _yaml) {
    LoadScene(_yaml);
    Step();
    journal.clear();
  }
};

TEST_F(SceneTest, EveryCreationPrecedesEveryFirstFrameAndSleepersWait) {
  LoadScene(R"(
    children:
      A: {Probe: {}, children: {B: {Probe: {enabled: false}}}}
      C: {active: false, Probe: {}}
      D: {Probe: {}})");
  Step();
  // B is disabled but its object is active, so it is created without being enabled. C is inactive
  // and gets no hook until it is switched on.
  EXPECT_EQ(TakeJournal(), "A.create A.enable B.create D.create D.enable A.first D.first ");

  FindObject("C").SetActive(true);
  Find<Probe>("B").SetEnabled(true);
  Step();
  EXPECT_EQ(TakeJournal(), "C.create C.enable B.enable C.first B.first ");

  FindObject("A").SetActive(false);
  FindObject("A").SetActive(true);
  Step();
  // Switching off and on within one frame still calls both hooks, but creation and first frame do
  // not come a second time.
  EXPECT_EQ(TakeJournal(), "A.disable B.disable A.enable B.enable ");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  LoadRunning("children: {A: {Probe: {}, children: {B: {Probe: {}}}}, C: {Probe: {}}}");
  const Ref<Probe> child = Find<Probe>("B");
  const Ref<Probe> lone = Find<Probe>("C");
  FindObject("A").Destroy();
  lone->DestroyComponent();
  EXPECT_TRUE(child);

  Step();
  // The lone component goes before the object tree although it was asked for later. Within the
  // tree, both probes are disabled before either is destroyed.
  EXPECT_EQ(TakeJournal(), "C.disable C.destroy A.disable B.disable A.destroy B.destroy ");
  EXPECT_FALSE(child || lone);
  // Only the component of C was destroyed, so its object is still found.
  EXPECT_TRUE(Object::Find("C"));
}

TEST_F(SceneTest, AWalkSurvivesWhateverItsHooksDo) {
  LoadRunning("children: {A: {Probe: {}}, B: {Probe: {}}, C: {Probe: {}}, D: {Probe: {}}}");
  for (const char* name : {"B", "D"}) Find<Probe>(name).duringUpdate = [] {};
  Find<Probe>("C").duringUpdate = [] { throw std::runtime_error("boom"); };
  // While the walk is at A, it loses A itself, has B switched off ahead of it and gains E. B must
  // then be skipped, E must wait for a later frame's update though its first-frame hook runs in
  // this one, and the exception from C must not keep D from its turn.
  Find<Probe>("A").duringUpdate = [this] {
    FindObject("A").DestroyNow();
    FindObject("B").SetActive(false);
    Object::Create("E").AddComponent<Probe>().duringUpdate = [] {};
  };

  Step();
  EXPECT_EQ(TakeJournal(), "A.update A.disable A.destroy B.disable E.create E.enable C.update D.update E.first ");
  EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(SceneTest, AHeldLoadSwitchesOnlyWhenAllowedAndDropsWhatTheOldSceneOwned) {
  LoadRunning("children: {Old: {Probe: {}}, Kept: {Probe: {}}}");
  WriteContent("scenes/Next", "children: {New: {Probe: {}}}");
  FindObject("Kept").KeepAcrossScenes();
  Event<> event;
  Probe& old = Find<Probe>("Old");
  event.Add(old, [] { journal += "listener "; });
  // The callback belongs to the test, which outlives the scene, so only the end of the tween's
  // target can silence it.
  Tweens::Scale(old.GetTransform(), Vec3(2), 0.5f).SetOnComplete({this, [] { journal += "tween "; }});
  old.StartRoutine(old.Count());

  const auto load = Scenes::BeginLoad("Next");
  load->SetActivationAllowed(false);
  // Five frames are well short of the half second that the tween and the routine need, so both are
  // unfinished when the scene changes.
  Step(5);
  EXPECT_EQ(load->GetProgress(), SceneLoad::READY);
  journal.clear();

  load->SetActivationAllowed(true);
  RunFor(1);
  // By now the tween and the routine would have ended, and the event is raised as well. None of
  // them may appear in the journal, and neither may Kept, which crosses over without being
  // disabled.
  event.Raise();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(TakeJournal(), "Old.disable Old.destroy New.create New.enable New.first ");
}

TEST_F(SceneTest, RoutinesRunAtOnceAndDieWithTheirObjectsSwitch) {
  LoadRunning("children: {A: {Probe: {}}, B: {Probe: {}}}");
  Probe& a = Find<Probe>("A");
  Probe& b = Find<Probe>("B");
  const RoutineHandle routine = a.StartRoutine(a.Count());
  b.StartRoutine(b.Count());
  EXPECT_EQ(TakeJournal(), "A.started B.started ");

  RunFor(0.4);
  // Disabling a component leaves its routine running, while deactivating the object ends it for
  // good. B is switched on again at once and still never notes that it waited.
  a.SetEnabled(false);
  b.GetObject().SetActive(false);
  b.GetObject().SetActive(true);
  EXPECT_TRUE(routine.IsRunning());
  RunFor(0.2);
  EXPECT_EQ(TakeJournal(), "A.drawn B.drawn A.disable B.disable B.enable A.waited ");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, GameTimeStandsStillInTheBackgroundAndBehindAModalLayer) {
  LoadRunning("children: {A: {Probe: {}}}");
  const double start = Time::Now().Seconds();
  // The loop is already in the foreground, so this repeated call must not produce a resume.
  MainLoop::SetInBackground(false);
  MainLoop::SetInBackground(true);
  RunFor(5);
  MainLoop::SetInBackground(false);
  int modalFrames = 0;
  MainLoop::BeginModal({this, [&] { ++modalFrames; }});
  RunFor(5);
  MainLoop::EndModal();
  Step();

  EXPECT_EQ(TakeJournal(), "A.pause A.resume ");
  EXPECT_EQ(modalFrames, 300);
  // Ten seconds pass outside the game, 5 in the background and 5 over 300 modal frames. Game time
  // advances by the single step alone, while the real delta of that step spans all ten.
  EXPECT_NEAR(Time::Now().Seconds() - start, FRAME_SECONDS, 1e-4);
  EXPECT_NEAR(Time::RealDelta(), 10, 0.1);

  // A long gap without a pause is not left out but cut to the largest allowed delta.
  platform::Clock::Advance(9);
  Step();
  EXPECT_FLOAT_EQ(Time::Delta(), Time::MAX_DELTA);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnderAMirroredTurnedParent) {
  LoadScene(R"(
    children:
      Parent: {position: [1, 0, 2], rotation: [0, 90, 0], scale: [-2, 2, 2]}
      Child: {position: [5, 0, 5]})");
  Transform& child = Find<Transform>("Child");
  child.SetParent(Find<Transform>("Parent"));
  EXPECT_LT(SqrDistance(child.GetPosition(), Vec3(5, 0, 5)), 1e-8);

  // The move is along the world's x axis, not the parent's turned one, so the child goes from 5 to
  // 6.
  Find<Transform>("Parent").Translate(RIGHT);
  EXPECT_LT(SqrDistance(child.GetPosition(), Vec3(6, 0, 5)), 1e-8);
  // A parent cannot go under its own child, since that would close a loop.
  EXPECT_THROW(Find<Transform>("Parent").SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AWatcherHearsOfTheFirstMoveAboveItSinceItsPlacementWasRead) {
  struct Watcher : TransformWatcher {
    void OnTransformChanged() override { ++heard; }
    int heard = 0;
  } watcher;
  LoadScene("children: {Parent: {children: {Child: {}}}}");
  Transform& parent = Find<Transform>("Parent");
  Transform& child = Find<Transform>("Child");
  child.AddWatcher(watcher);
  // Reading the stamp counts as reading the placement and so arms the watcher. The second move
  // below is silent because nothing was read in between, and the later stamp read arms it again
  // for the scale.
  const std::uint64_t stamp = child.GetWorldStamp();

  parent.Translate(RIGHT);
  parent.Translate(RIGHT);
  EXPECT_EQ(watcher.heard, 1);
  EXPECT_NE(child.GetWorldStamp(), stamp);
  parent.SetLocalScale(Vec3(2));
  EXPECT_EQ(watcher.heard, 2);

  child.RemoveWatcher(watcher);
  // Arms the notice once more, so that the silence after the move can only come from the removal.
  child.GetPosition();
  parent.Translate(RIGHT);
  EXPECT_EQ(watcher.heard, 2);
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsWhenTheParentResizes) {
  LoadScene(R"(
    children:
      Root:
        rect: {size: [1000, 2000], pivot: [0, 0]}
        children:
          Corner: {rect: {anchor: top-right, at: [-10, -20], size: [100, 50]}}
          Bar: {rect: {anchor: fill-bottom, size: [0, 200], inset: [30, 0, 10, 0]}, children: {Inner: {}}})");
  Find<UiTransform>("Root").SetSize({500, 1000});
  // The corner hangs by its own top right: 500 - 10 - 100 = 390 and 1000 - 20 - 50 = 930. The bar
  // loses 30 on the left and 10 on the right, leaving 460, and Inner, which has no rectangle of
  // its own, fills it.
  EXPECT_EQ(Find<UiTransform>("Corner").GetWorldRect(), (Rect{{390, 930}, {100, 50}}));
  EXPECT_EQ(Find<UiTransform>("Inner").GetWorldRect(), (Rect{{30, 0}, {460, 200}}));

  Find<UiTransform>("Corner").SetPosition({400, 900, 0});
  // The position is that of the pivot, and the anchor sits at (500, 1000), so the offset is -100
  // on both axes.
  EXPECT_EQ(Find<UiTransform>("Corner").GetAnchoredPosition(), Vec2(-100, -100));
}

}  // namespace
}  // namespace engine
