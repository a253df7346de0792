/*
 * Runs camera, tween, effect, idle-animation and sound code in a live engine scene and checks the
 * state left after simulated time. The main fixture loads a hero, a coin and a camera and takes
 * one step before the test body; the idle-animation and sound tests load small scenes of their
 * own. A test moves objects or starts something, advances time with Step or RunFor, then reads
 * transforms, colours, sources or logged messages. The health bar test at the end uses no engine
 * fixture and calls the colour lookup directly.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/framework/animation/infinity_animation.h"
#include "game/framework/animation/object_animations.h"
#include "game/framework/animation/tween_holder.h"
#include "game/framework/audio/audio_system.h"
#include "game/framework/camera/camera_bounds.h"
#include "game/framework/camera/camera_shaker.h"
#include "game/framework/camera/character_health_bar.h"
#include "game/framework/effects/custom_particle.h"
#include "game/framework/effects/effects_helper.h"
#include "game/framework/effects/to_target_mover.h"
#include "game/menu/popups/click_idle_animation.h"
#include "tests/support/engine_test.h"

namespace Prototypes {
namespace {

class MotionTest : public EngineTest {
 protected:
  MotionTest() {
    LoadScene(R"(
extends: scenes/intro/storage
children:
  Hero: {}
  Coin: {}
  Camera:
    position: [0, 100, 0]
    rotation: [90, 0, 0]
    Camera: {size: 16}
    CameraBounds: {}
    CameraMovement: {m_target: Hero}
    CameraShaker: {duration: 0.2, magnitude: 1, componentsToDisableDuringShake: [.:CameraMovement]}
)");
    Step();
  }

  // Returns the transform by reference, so a test can both move the object and read where it has
  // got to.
  Transform& Place(const char* _name) { return FindObject(_name).GetTransform(); }
};

TEST_F(MotionTest, TheCameraFollowsAndComesBackFromAShake) {
  Place("Hero").SetPosition({30, 0, 5});
  Step();
  const CameraBounds& bounds = *CameraBounds::Instance();
  // The view reaches 16 up and down from its centre and about 9 sideways. Centred on (30, 5) it
  // ends near x = 39 and z = 21, so the first point is just inside both edges and the second just
  // past the right one.
  EXPECT_FALSE(bounds.IsPositionOutOfScreen({38.9f, 0, 20.9f}));
  EXPECT_TRUE(bounds.IsPositionOutOfScreen({39.1f, 0, 5}));
  // The lower edge lies at z = 5 - 16 = -11, so z = -12 is beyond it and the normal points back
  // into the view.
  EXPECT_EQ(bounds.GetScreenEdgeNormal({30, 0, -12}), Vec3(0, 0, 1));

  // Shakes are requested on six frames in a row, so a later one can begin while the camera is
  // already displaced. The exact position expected at the end leaves no room for offsets that add
  // up.
  for (int frame = 0; frame < 6; ++frame) {
    Find<CameraShaker>("Camera").Shake();
    Step();
  }
  EXPECT_NE(Place("Camera").GetPosition(), Vec3(30, 100, 5));
  // The hero moves while the shake keeps CameraMovement disabled. Reaching x = 0, z = 1 afterwards
  // shows that following was switched on again.
  Place("Hero").SetPosition({0, 0, 1});
  RunFor(0.2);
  EXPECT_EQ(Place("Camera").GetPosition(), Vec3(0, 100, 1));
}

TEST_F(MotionTest, AFlightEndsOnceFromAnyDistanceAndNotAtALostTarget) {
  ToTargetMover mover;
  int arrivals = 0;
  const Callback<> arrive(this, [&] { ++arrivals; });
  // Distance 0 covers a coin that is already at its target, which must still report one arrival.
  for (const float distance : {0.0f, 12.0f}) {
    for (const auto start : {&ToTargetMover::StartMovement, &ToTargetMover::StartFastMovement}) {
      mover.Init(ToTargetMover::Settings(Place("Coin"), 6, Curve({{0, 0}, {1, 1}})));
      Place("Coin").SetPosition({distance, 0, 0});
      (mover.*start)(Place("Hero"), arrive);
      RunFor(3);
      // Reading the counter also resets it, so each combination of distance and start method is
      // counted from zero.
      EXPECT_EQ(std::exchange(arrivals, 0), 1);
      // The hero stands at the origin, so the length of the coin's position is its distance to the
      // target.
      EXPECT_LE(glm::length(Place("Coin").GetPosition()), ToTargetMover::ARRIVAL_DISTANCE);
    }
  }

  Place("Coin").SetPosition({12, 0, 0});
  mover.StartMovement(Place("Hero"), arrive);
  // With the target gone in mid-flight the mover has to stop by itself, without reporting an
  // arrival.
  FindObject("Hero").Destroy();
  RunFor(3);
  EXPECT_FALSE(mover.IsMoving());
  EXPECT_EQ(arrivals, 0);
}

TEST_F(MotionTest, AHolderKeepsItsNewerTweenWhenAnOlderOneEnds) {
  TweenHolder holder(Tweens::Scale(Place("Coin"), Vec3(2), 0.1f));
  holder.SetTweenToHold(Tweens::Move(Place("Coin"), {10, 0, 0}, 1));
  // The scale tween is due to end after 0.1 seconds, when the holder already has the move. If that
  // end emptied the holder, StopTween would find nothing and the coin would travel on to x = 10
  // instead of staying near 5, half of its one-second way.
  RunFor(0.5);
  holder.StopTween();
  RunFor(1);
  EXPECT_NEAR(Place("Coin").GetPosition().x, 5, 0.3);
}

TEST_F(MotionTest, AHolderLetsGoOnlyWhenItsTweenCompletesAndFollowsWhereverItMoves) {
  std::vector<TweenHolder> holders(1);
  std::vector<std::string> seen;
  const auto note = [&](const char* _who) {
    // The holder is looked up when the callback runs, so it is found even after the vector has
    // moved it. The label is captured by value because the parameter is gone by then.
    return Callback<>(this, [&, _who] { seen.push_back(fmt::format("{} {}", _who, holders[0].ContainsTween())); });
  };
  holders[0].SetTweenToHold(Tweens::Scale(Place("Coin"), Vec3(2), 0.1f).SetOnComplete(note("own")));
  holders[0].AddOnComplete(note("added"));
  // Growing from one element to fifty moves the holder to new storage while its tween is running.
  holders.resize(50);
  RunFor(0.2);
  // The order matters: callbacks added through the holder run while it still has the tween, then
  // it lets go, then the tween's own callback runs.
  EXPECT_THAT(seen, testing::ElementsAre("added true", "own false"));
  EXPECT_FALSE(holders[0].ContainsTween());

  // Cancelled from outside, it is still held, though there is nothing left to run or complete.
  TweenHolder holder(Tweens::Move(Place("Coin"), {10, 0, 0}, 1).SetOnComplete(note("never")));
  const int id = holder.TryGetTween()->GetId();
  Tweens::Cancel(id);
  EXPECT_TRUE(holder.ContainsTween());
  EXPECT_FALSE(holder.TryGetTween());
  // Completing a cancelled tween neither calls its callback nor empties the holder; StopTween does
  // empty it.
  holder.CompleteTween();
  EXPECT_TRUE(holder.ContainsTween());
  holder.StopTween();
  EXPECT_FALSE(holder.ContainsTween());
  RunFor(1.5);
  EXPECT_EQ(seen.size(), 2U);
}

TEST_F(MotionTest, AnIdleBreathHoldsUnderAFingerAndStartsAgainFromItsOwnSize) {
  auto& breath = FindObject("Coin").AddComponent<MainMenu::ClickIdleAnimation>();
  const auto size = [&] { return Place("Coin").GetLocalScale().x; };
  // Playing has no effect until UseAnimation(true) has been called.
  breath.PlayAnimation();
  RunFor(0.2);
  EXPECT_EQ(size(), 1);

  breath.UseAnimation(true);
  // The scale is near its peak of 1.1 after 0.3 seconds and about halfway down at 0.45, so the
  // finger lands in the middle of a swing.
  RunFor(0.3);
  EXPECT_NEAR(size(), 1.1f, 0.01f);
  RunFor(0.15);
  EXPECT_NEAR(size(), 1.05f, 0.02f);
  breath.OnPointerDown({});
  const float held = size();
  RunFor(0.5);
  EXPECT_EQ(size(), held);
  breath.OnPointerUp({});
  Step();
  // The scale was held near 1.05. Being under 1.01 one step after the release means the breath
  // restarted from 1 and did not carry on from the held size.
  EXPECT_LT(size(), 1.01f);

  breath.UseAnimation(false);
  const float stopped = size();
  RunFor(0.5);
  EXPECT_EQ(size(), stopped);
  // A release after the animation is switched off must not start it again.
  breath.OnPointerUp({});
  RunFor(0.2);
  EXPECT_EQ(size(), stopped);
}

TEST_F(MotionTest, EffectsAreCappedAndComeBackToTheirPool) {
  WriteContent("templates/puff", "{extends: templates/effects/death_puff, CustomParticle: {particle: .}}");
  const auto puff = Content::LoadTemplate("templates/puff")->GetComponent<CustomParticle>();
  // Asks for five effects beyond the cap. The surplus calls must do no harm, and a further try
  // then gets nothing until finished effects have gone back to the pool.
  for (int i = 0; i < EffectsHelper::MAX_LIVE_EFFECTS + 5; ++i) EffectsHelper::SpawnAndPlayParticles(puff, Vec3(0));
  EXPECT_FALSE(EffectsHelper::TrySpawnParticle(puff));
  RunFor(3);
  EXPECT_TRUE(EffectsHelper::TrySpawnParticle(puff));
}

using IdleAnimationTest = EngineTest;

TEST_F(IdleAnimationTest, AutoStartsWaitTheirDelayAndOneLeftUnfinishedIsUndone) {
  LoadScene(R"(
children:
  Pulse: {ObjectScaleAnimation: {autoStart: true, autoStartDelay: 0.5, scaleOffset: [0.5, 0.5, 0.5]}}
  Fade:
    SpriteRenderer: {color: "#ffffff"}
    SpriteFadeAnimation: {autoStart: true, fadeRange: [1, 0.2], fadeTime: 0.2}
  Hand: {InfinityAnimation: {objectTransform: .}}
)");
  Object& pulse = FindObject("Pulse");
  RunFor(0.4);
  // The start is due at 0.5 seconds, so switching off at 0.4 restarts the wait. After another 0.4
  // nothing has moved yet, and 0.2 later the new wait is over.
  pulse.SetActive(false);
  pulse.SetActive(true);
  RunFor(0.4);
  EXPECT_EQ(pulse.GetTransform().GetLocalScale(), Vec3(1)) << "a disable drops the waiting start";
  RunFor(0.2);
  EXPECT_NE(pulse.GetTransform().GetLocalScale(), Vec3(1));

  EXPECT_FLOAT_EQ(Find<SpriteRenderer>("Fade").GetColor().a, 0.2f) << "one pass ends on its target";
  FindObject("Fade").SetActive(false);
  // Disabling puts back the opaque white from the scene, although alpha stood at 0.2 just before.
  EXPECT_EQ(Find<SpriteRenderer>("Fade").GetColor(), Color::WHITE);

  int ends = 0;
  Find<InfinityAnimation>("Hand").Play({this, [&] { ++ends; }});
  RunFor(2.95);
  EXPECT_EQ(ends, 0);
  RunFor(0.1);
  EXPECT_EQ(ends, 1);
  const Vec3 last = FindObject("Hand").GetTransform().GetLocalPosition();
  // The x offset follows the sine of the running time, so it ends near sin(3) = 0.14.
  EXPECT_NEAR(last.x, std::sin(3.0f), 0.05f);
  RunFor(0.5);
  EXPECT_EQ(FindObject("Hand").GetTransform().GetLocalPosition(), last);
}

using SoundTest = EngineTest;

TEST_F(SoundTest, TheSixthShortSoundCutsOffTheFirstAndPlayingMusicIsNotRestarted) {
  LoadScene(R"(
children:
  Sounds:
    AudioSystem:
      _sounds:
        - {type: Soundtrack, sound: audio/music/soundtrack}
        - {type: XPCollect, sound: audio/effects/xp_collect}
)");
  AudioSystem& sounds = Find<AudioSystem>("Sounds");
  std::vector<Ref<AudioSource>> sources;
  for (int i = 0; i < 6; ++i) sources.push_back(sounds.PlaySound(SoundType::XPCollect, false, 1.5f));
  for (int i = 1; i < 5; ++i) EXPECT_NE(sources[i], sources[i - 1]);
  // The sixth request takes over the source of the first instead of adding another, and it must
  // carry the pitch asked for.
  EXPECT_EQ(sources[5], sources[0]);
  EXPECT_EQ(sources[5]->GetPitch(), 1.5f);
  EXPECT_FALSE(sounds.PlaySound(SoundType::Death)) << "a kind without a clip";

  const AudioClip music = sounds.GetSound(SoundType::Soundtrack);
  sounds.PlayMusic(music, 0.5f);
  // The repeated request is logged and otherwise ignored, so the volume stays at 0.5 and does not
  // become 1.
  sounds.PlayMusic(music, 1);
  EXPECT_EQ(CountLogged("Audio system: music file already playing soundtrack"), 1);
  EXPECT_EQ(sounds.TryGetMusicAudioSource()->GetVolume(), 0.5f);
  sounds.StopMusic(0.5f);
  RunFor(0.6);
  EXPECT_FALSE(sounds.TryGetMusicAudioSource()->IsPlaying());
  // Once stopped, the same clip may start again, and the log count stays at 1 because this is no
  // repeat.
  sounds.PlayMusic(music, 0.5f);
  EXPECT_TRUE(sounds.TryGetMusicAudioSource()->IsPlaying());
  EXPECT_EQ(CountLogged("music file already playing"), 1);
}

TEST(HealthBarColours, AFillTakesTheNearestStepAtOrAboveItAndRedAboveThemAll) {
  const Color low{1, 0.4f, 0, 1}, middle{1, 1, 0, 1}, high{0, 1, 0, 1};
  HealthBarColorChanger steps;
  steps.Init({{{0.3f, low}, {0.6f, middle}, {1, high}}, {}});
  // A fill of 0.5 passes the 0.3 step and takes the colour at 0.6; 0.3 matches its step exactly,
  // and 0.61 goes on to the step at 1.
  for (const auto& [fill, colour] : {std::pair(0.5f, middle), {0.3f, low}, {0.61f, high}, {0, low}, {1, high}}) {
    EXPECT_EQ(steps.GetFillAmountColor(fill), colour) << fill;
  }

  HealthBarColorChanger one;
  one.Init({{{0.5f, middle}}, {}});
  EXPECT_EQ(one.GetFillAmountColor(0.7f), Color::RED);
}

}  // namespace
}  // namespace Prototypes
