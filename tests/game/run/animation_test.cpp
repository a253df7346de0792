/*
 * Tests clips, fades and trails on small scenes written as inline YAML, without starting a run. A
 * scene is loaded, an animation is started and simulated time is advanced, after which the
 * picture, the colour or the callbacks are compared with what that moment should show. The
 * durations decide the results, so a changed wait or keyframe usually means working out the sums
 * again. Failed requests are checked through the log.
 */
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "game/combat/trails/trail_fade_out.h"
#include "game/run/animation/fade_animation.h"
#include "game/run/animation/keyed_animators.h"
#include "tests/support/engine_test.h"

namespace Prototypes::Duvodoved::Gameplay {

using RunAnimationTest = EngineTest;

// The clip runs for 0.45 + 0.12 = 0.57 s outside the pause. The second keyframe takes 0.4 s, so
// with the first at its default length one round is over by then and the second has begun.
TEST_F(RunAnimationTest, AClipLoopsRaisesItsEventEachRoundAndStandsStillInAPause) {
  LoadScene(R"(
    children:
      Fox:
        SpriteRenderer: {}
        IdentifierBasedAnimator:
          spriteRenderer: .
          animations:
            - identifier: Walk
              animation:
                keyframes:
                  - {image: art/hero/walk_1, sendEvent: true, eventData: {identifier: Step}}
                  - {image: art/hero/walk_2, useCustomKeyframeDuration: true, customKeyframeDuration: 0.4}
            - {identifier: Fall, animation: {loopAnimation: false, imagesToKeyframes: [art/hero/idle, art/hero/hurt]}})");
  auto& animator = Find<IdentifierBasedAnimator>("Fox");
  const auto shown = [&] { return Find<SpriteRenderer>("Fox").GetSprite().GetName(); };
  int steps = 0;
  animator.OnEventDetected.Add(this, [&] { ++steps; });

  animator.PlayAnimation("Walk");
  RunFor(0.45);
  EXPECT_EQ(shown(), "walk_2");
  Pauser::Instance().PauseRequest(true);
  RunFor(1);
  Pauser::Instance().PauseRequest(false);
  // An unknown name yields a result without an animation and leaves the running walk alone, as the
  // next checks show.
  EXPECT_FALSE(animator.PlayAnimation("Fly").GetAnimation());
  EXPECT_EQ(CountLogged("Can't play animation, animation of type Fly not found"), 1);
  RunFor(0.12);
  EXPECT_EQ(shown(), "walk_1");
  // One event at the start and one at the second round. Had the clip run on through the paused
  // second, there would be more.
  EXPECT_EQ(steps, 2);

  animator.PlayAnimation("Fall");
  RunFor(1);
  // Without looping, the last picture stays on screen although the animator no longer counts as
  // playing.
  EXPECT_EQ(shown(), "hurt");
  EXPECT_FALSE(animator.IsAnimationPlaying());
}

TEST_F(RunAnimationTest, AnEnemyAnimatorPicksItsClipByKindAndANamedRecordReadsTheSameClip) {
  LoadScene(R"(
    children:
      Slime:
        SpriteRenderer: {}
        CustomEnemyAnimator: {spriteRenderer: ., animations: [{animationType: Move, animation: data/indicators/arrow}]})");
  auto& animator = Find<CustomEnemyAnimator>("Slime");
  animator.PlayAnimation(EnemyAnimationType::Move);
  RunFor(0.4);
  EXPECT_EQ(Find<SpriteRenderer>("Slime").GetSprite().GetName(), "goal_arrow_lit");
  EXPECT_FALSE(animator.PlayAnimation(EnemyAnimationType::Idle).GetAnimation());
  EXPECT_EQ(CountLogged("Can't play animation, animation of type Idle not found"), 1);

  // The record shares the asset that the animator has played, so its keyframes are there.
  const Animation named{"Indicate", Content::LoadData<AnimationClip>("data/indicators/arrow"), true};
  EXPECT_FLOAT_EQ(named.animationClip->GetAnimationDuration(), 0.6f);
  ASSERT_NE(named.TryGetAnimationKeyframe(0.4f), nullptr);
  EXPECT_EQ(named.TryGetAnimationKeyframe(0.4f)->image.GetName(), "goal_arrow_lit");
  // The clip lasts 0.6 s, so 0.7 lies past its end and yields null instead of the last keyframe.
  EXPECT_EQ(named.TryGetAnimationKeyframe(0.7f), nullptr);
  // A record without a clip must answer null too, even for time zero.
  EXPECT_EQ(Animation{}.TryGetAnimationKeyframe(0), nullptr);
}

TEST_F(RunAnimationTest, AFadeOfSeveralCompletesForEachAndStopsAsOne) {
  LoadScene("children: {A: {SpriteRenderer: {color: red}}, B: {SpriteRenderer: {}}}");
  const std::vector<Ref<SpriteRenderer>> sprites{Find<SpriteRenderer>("A"), Find<SpriteRenderer>("B")};
  FadeMutipleAnimation fade;
  int completions = 0;
  // Fades from alpha 1 to 0.25 in half a second. The callback is raised once for each sprite,
  // which makes two completions.
  fade.Fade(sprites, 1, 0.25f, 0.5f, {this, [&] { ++completions; }});
  RunFor(0.6);
  // Just the alpha changes; the red that the sprite was authored with is kept.
  EXPECT_EQ(sprites[0]->GetColor(), Color::RED.WithAlpha(0.25f));

  fade.Fade(sprites, 0, 1, 1, {this, [&] { ++completions; }});
  RunFor(0.5);
  // Stopped halfway through a fade from 0 to 1, both sprites stay near 0.5. The count remains at
  // the two completions of the first fade, so stopping doesn't count as completing.
  fade.Stop();
  RunFor(1);
  for (const Ref<SpriteRenderer>& sprite : sprites) EXPECT_NEAR(sprite->GetColor().a, 0.5f, 0.03f);
  EXPECT_EQ(completions, 2);
}

TEST_F(RunAnimationTest, ATrailFadesOnceAndGetsItsColoursBack) {
  LoadScene(
      "children: {Streak: {Trail: {gradient: red}, TrailFadeOut: {trailRenderer: .}}, Bare: {PausableTrail: {}}}");
  auto& fade = Find<TrailFadeOut>("Streak");
  const Trail& trail = Find<Trail>("Streak");
  // Resetting before a fade has started must do no harm to the colours that the fade later begins
  // from.
  fade.ResetTrailColors();
  bool isDone = false;
  fade.StartFadeAnimation(1, {this, [&] { isDone = true; }});
  // The first fade is still running, so this call is refused with a log line and the first one
  // keeps its callback.
  fade.StartFadeAnimation({});
  Pauser::Instance().PauseRequest(true);
  // The fade goes on while the game is paused: half of its one second brings the alpha to about
  // 0.5. The next 0.55 s carries it past the end.
  RunFor(0.5);
  EXPECT_NEAR(trail.GetStartColor().a, 0.5f, 0.03f);
  RunFor(0.55);
  EXPECT_TRUE(isDone);
  fade.ResetTrailColors();
  EXPECT_EQ(trail.GetStartColor(), Color::RED);
  EXPECT_EQ(CountLogged("alredy playing"), 1);
  EXPECT_EQ(CountLogged("Trail renderer not found!"), 1);
}

}  // namespace Prototypes::Duvodoved::Gameplay
