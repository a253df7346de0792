/*
 * Shows a mark for each boss beaten on a stage. The first frame hides the marks, and Prepare then
 * either switches the bar off or restores the marks of bosses already passed. After that a defeat
 * event raises the count, and SetCompletedGoalsAmount brings the marks up to it. The bar and the
 * compass each check for the other when choosing their own place.
 */
#include "game/run/hud/stage_progress_bar.h"

#include <ranges>

#include "engine/render/camera.h"
#include "game/combat/enemies/enemy.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/sizing/aspect_ratio_change_detector.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/defeat_boss_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/indicators/compass_target_indicator.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

int CountBossGoalsBefore(int _goalIndex) {
  const auto& holder = GameplayManager::GetStageGoalsController()->GetStageGoalsSettingsHolder();
  if (!holder) return 0;
  // Only goals before the index count: for boss, other, boss and an index of 2, the result is 1.
  return static_cast<int>(std::ranges::count(holder->settings | std::views::take(_goalIndex), GoalType::BossFight,
                                             &StageGoalSettings::goalType));
}

}  // namespace

void StageProgressIndicator::ActivateIndicator() {
  // The flag is set before the tween starts, so a second call while the mark is still growing does
  // nothing.
  if (std::exchange(onScreen, true)) return;
  GetObject().SetActive(true);
  ScaleTo(1, 0.3f, Ease::OutBack);
}

void StageProgressIndicator::DeactivateIndecator() {
  onScreen = false;
  // Stopped first, or a running tween would go on scaling the mark after it is set to zero.
  animTweenHolder.StopTween();
  GetTransform().SetLocalScale(Vec3(0));
  GetObject().SetActive(false);
}

void StageProgressIndicator::DropAndMoveToUIAnimation(const Vec3& _worldPosition) {
  AudioManager::PostEvent(bossHeartAppearSFX);
  GetObject().SetActive(true);
  StartRoutine(Drop(Camera::GetMain()->WorldToScreen(_worldPosition)));
}

Routine StageProgressIndicator::Drop(Vec2 _screenPosition) {
  constexpr float GROW_TIME = 0.75f;
  constexpr float SHOW_TIME = 0.5f;
  constexpr float FLIGHT_TIME = 0.5f;
  constexpr float REST_TIME = 0.3f;

  // Read before the mark is moved to the boss, since this is the place it has to fly back to.
  const Vec2 place = UiOf(*this).GetAnchoredPosition();
  GetTransform().SetPosition(Vec3(_screenPosition, 0));
  ScaleTo(2, GROW_TIME, Ease::InOutQuad);
  // The tweens run on their own and the waits have to cover them: 1.25 seconds here, then 0.8 for
  // the flight and the rest, 2.05 in all.
  co_await Wait::Seconds(GROW_TIME + SHOW_TIME);
  Tweens::MoveAnchored(UiOf(*this), place, FLIGHT_TIME).SetEase(Ease::InOutQuad);
  co_await Wait::Seconds(FLIGHT_TIME + REST_TIME);
  // Only now does the mark count as on screen; the same call eases its scale from 2 down to 1.
  ActivateIndicator();
}

void StageProgressIndicator::ScaleTo(float _scale, float _seconds, Ease _ease) {
  animTweenHolder.Replace(Tweens::Scale(GetTransform(), Vec3(_scale), _seconds)).SetEase(_ease);
}

Vec3 StageProgressBarPositionGetter::GetPosition() const {
  const auto compass =
      GameplayManager::GetStageGoalsController()->TryGetTargetIndicatorOfType<CompassTargetIndicator>();
  return (compass ? compasTargetIndicatorEnabledPosition : defaultPosition)->GetPosition();
}

int StageProgressBar::GetBossesToDefeatAmount() {
  const auto& holder = GameplayManager::GetStageGoalsController()->GetStageGoalsSettingsHolder();
  // Without settings the amount is 0, which is not the supported number, so the bar counts as
  // inactive.
  return holder ? static_cast<int>(holder->GetSettignsOfType(GoalType::BossFight).size()) : 0;
}

void StageProgressBar::OnFirstFrame() {
  for (const auto& indicator : progressIndicators) indicator->DeactivateIndecator();
  // The goals exist once the run has started, some time in this frame.
  WaitAndDo::Instance().Wait(0, {this, &StageProgressBar::Prepare});
}

void StageProgressBar::OnEnable() { DefeatBossGoal::OnBossDefeated.Add(this, &StageProgressBar::BossDefeated); }

void StageProgressBar::OnDisable() {
  DefeatBossGoal::OnBossDefeated.Remove(this);
  AspectRatioChangeDetector::RemoveListener(this);
}

void StageProgressBar::Prepare() {
  if (!GameplayManager::Instance() || !IsProgressBarActive()) return GetObject().SetActive(false);
  UpdatePosition();
  // Bosses before the current goal count as defeated, and their marks are shown without the drop.
  defeatedBossesAmount = CountBossGoalsBefore(GameplayManager::GetStageGoalsController()->GetCurrentGoalIndex());
  SetCompletedGoalsAmount(defeatedBossesAmount, false);
  AspectRatioChangeDetector::AddListener({this, &StageProgressBar::AspectRatioChanged});
}

void StageProgressBar::AspectRatioChanged() {
  WaitAndDo::Instance().Wait(0, {this, &StageProgressBar::UpdatePosition});
}

void StageProgressBar::BossDefeated(Enemy& _boss) {
  // The count goes up first, so the third defeat passes 3 and the mark at index 2 is the one to
  // drop.
  SetCompletedGoalsAmount(++defeatedBossesAmount, true, _boss.GetTransform().GetPosition());
}

void StageProgressBar::SetCompletedGoalsAmount(int _amount, bool _useAnimation, const Vec3& _worldPosition) {
  for (int i = 0; i < _amount; ++i) {
    if (i >= std::ssize(progressIndicators)) return Logger::Log("Not enough progress indicators");
    StageProgressIndicator& indicator = *progressIndicators[i];
    // Marks already up are left alone, so each call only adds what is missing.
    if (indicator.IsOnScreen()) continue;
    if (_useAnimation && i == _amount - 1) {
      indicator.DropAndMoveToUIAnimation(_worldPosition);
    } else {
      indicator.ActivateIndicator();
    }
  }
}

}  // namespace Prototypes::Duvodoved::Gameplay
