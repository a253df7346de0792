/*
 * Teaches the goal arrow with a popup. On the first frame it hides the arrow and waits until the
 * hero has moved for long enough. The popup then pauses the game, the arrow springs up at a fixed
 * offset and glides to its place, and the text follows. Closing depends on a flag that is set at
 * once or after a minimum time; a tap then lifts the dimming, the lock on the arrow's transparency
 * and the pause.
 */
#include "game/run/tutorials/in_run/target_indicator_tutorial.h"

#include "engine/ui/image.h"
#include "game/combat/player/player.h"
#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/animation/show_hide_animation.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/input/input_manager.h"
#include "game/framework/time/wait_and_do.h"
#include "game/framework/ui/popups/popups_background.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goal.h"
#include "game/run/goals/stage_goals_controller.h"
#include "game/run/indicators/ui_target_indicator.h"
#include "game/run/indicators/ui_target_indicator_transparency.h"
#include "game/run/tutorials/tutorials_manager.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

const Vec3 PRESENTATION_OFFSET{2.5f, 0, 2.5f};
constexpr float DIMMED_INTERFACE_ALPHA = 0.3f;
constexpr double TEXT_DELAY = 0.3;

void PopIn(ShowHideAnimation& _text) {
  _text.GetObject().SetActive(true);
  _text.PlayAppear();
}

}  // namespace

void TargetIndicatorTutorialAnimator::HideGoalTargetIndicator(UITargetIndicator& _arrow) {
  _arrow.GetVisualsParent().SetActive(false);
}

void TargetIndicatorTutorialAnimator::PlayTargetIndicatorAppearAnimation(UITargetIndicator& _arrow,
                                                                         const AppearAnimationSettings& _settings) {
  // The arrow's component is off while the tweens own its transform, and release turns it on
  // again.
  _arrow.SetEnabled(false);
  _arrow.GetVisualsParent().SetActive(true);
  const Vec3 place = _arrow.GetTransform().GetLocalPosition();
  _arrow.GetTransform().SetLocalPosition(PRESENTATION_OFFSET);

  Transform& visuals = _arrow.GetVisualsParent().GetTransform();
  // Copies the callback, since the caller's settings may be gone by the time the tweens finish.
  const auto release = [&_arrow, onCompleted = _settings.OnAppearAnimCompleted] {
    _arrow.SetEnabled(true);
    onCompleted();
  };
  // Scaling and moving start together, and the end of the move alone releases the arrow, whatever
  // the scale time is.
  const auto settle = [&_arrow, &visuals, _settings, place, release] {
    Tweens::Scale(visuals, _arrow.GetOriginalScale(), _settings.IndicatorToNormalScaleTime);
    Tweens::MoveLocal(_arrow.GetTransform(), place, _settings.IndicatorMoveToCorrectPosTime)
        .SetOnComplete({&_arrow, release});
  };
  visuals.SetLocalScale(Vec3(0));
  Tweens::Scale(visuals, _settings.IndicatorAppearScaleSize, _settings.IndicatorAppearAnimationTime)
      .SetEase(Ease::OutElastic)
      .SetOnComplete({&_arrow, settle});
}

void TargetIndicatorTutorial::OnFirstFrame() {
  graphics->SetActive(false);
  const StageGoalsController& goals = *GameplayManager::GetStageGoalsController();
  targetIndicator = goals.TryGetTargetIndicatorOfType<UITargetIndicator>();
  const Ref<StageGoal> goal = targetIndicator ? goals.GetCurrentGoal() : nullptr;
  // Without an arrow, a goal or a need for the arrow, nothing is subscribed and the popup never
  // opens.
  if (!goal || !goal->IsTargetIndicatorRequired()) return;

  TargetIndicatorTutorialAnimator::HideGoalTargetIndicator(*targetIndicator);
  PlayerRequiredMovementTimeDetector::Settings settings;
  settings.Player = GameplayManager::Instance()->GetPlayer();
  settings.RequiredMovementTime = requiredMovementTime;
  settings.OnRequiredTimeDetected = {this, &TargetIndicatorTutorial::OpenPopup};
  requiredMovementTimeDetector.Init(settings);
  // Taps arrive from now on, but TryClosePopup ignores them until AllowClosing has run.
  closePopupClickDetector->OnClick.Add(this, &TargetIndicatorTutorial::TryClosePopup);
}

void TargetIndicatorTutorial::OpenPopup() {
  AudioManager::PostEvent(onShowPopupSFX);
  Track("TargetIndicatorTutorialStarted");
  GameplayManager::Instance()->PauseGame(PAUSE_GAME_REQUEST_IDENTIFIER);
  UITargetIndicatorTransparency& transparency = targetIndicator->GetIndicatorTransparency();
  // Locked before the colours are set, so that a change of transparency does not spoil the full
  // white while the popup is open.
  transparency.SetTrasparencyChangeAllowed(false);
  transparency.GetImage().SetColor(Color::WHITE);
  transparency.GetIconImage().SetColor(Color::WHITE);

  graphics->SetActive(true);
  showHideAnimation->Show({this, &TargetIndicatorTutorial::PopupOpened});
  tutorialTextShowAnim->GetObject().SetActive(false);
  tapToCloseTextShowAnim->GetObject().SetActive(false);
  // AllowClosing shows the tap text, so it must come after the line that hides it. Outside the
  // first-stage tutorial the popup can be closed at once.
  if (!IsFirstStageTutorialActive()) return AllowClosing();
  OnCompleteTimerController::Instance().RunTimer(minPopupOnScreenTime, {this, &TargetIndicatorTutorial::AllowClosing});
}

void TargetIndicatorTutorial::PopupOpened() {
  GameplayManager::Instance()->GetUiManager()->SetCanvasGroupAlpha(DIMMED_INTERFACE_ALPHA);
  // Drops the touch that was steering when the popup opened, since the hero had to be moving to
  // open it.
  GameplayManager::GetInputManager()->RemoveTouchFromJoystick();
  SpawnIndicatorBackground();

  // Runs when the arrow has reached its place, so the text comes TEXT_DELAY after that.
  const auto showTextSoon = [this] {
    WaitAndDo::Instance().Wait(TEXT_DELAY, {this, [this] { PopIn(*tutorialTextShowAnim); }});
  };
  TargetIndicatorTutorialAnimator::PlayTargetIndicatorAppearAnimation(*targetIndicator, {indicatorAppearScaleSize,
                                                                                         indicatorAppearAnimationTime,
                                                                                         indicatorToNormalScaleTime,
                                                                                         indicatorMoveToCorrectPosTime,
                                                                                         {this, showTextSoon}});
}

void TargetIndicatorTutorial::SpawnIndicatorBackground() {
  indicatorBackground = Object::CreateUi("BlackBackground", targetIndicator->GetTransform());
  UiTransform& rect = UiOf(*indicatorBackground);
  // A side of 1 scaled by 1000 gives a sheet 1000 local units wide, and the turn of 90 degrees
  // about the x axis lays it in the x-z plane, in which PRESENTATION_OFFSET lies as well.
  rect.SetSize(Vec2(1));
  rect.SetLocalScale(Vec3(1000));
  rect.SetSiblingIndex(0);
  rect.SetLocalRotation(Euler(90, 0, 0));
  indicatorBackground->AddComponent<Image>().SetColor({0, 0, 0, 0.8f});
}

void TargetIndicatorTutorial::AllowClosing() {
  popupCanBeClosed = true;
  PopIn(*tapToCloseTextShowAnim);
}

void TargetIndicatorTutorial::TryClosePopup() {
  // Reads and clears the flag in one step, so a second tap during the hide animation does nothing.
  if (!std::exchange(popupCanBeClosed, false)) return;
  targetIndicator->GetIndicatorTransparency().SetTrasparencyChangeAllowed(true);
  // A tap during the show animation comes before the step that reveals the arrow, and cancels it.
  targetIndicator->GetVisualsParent().SetActive(true);
  Track("TargetIndicatorTutorialCompleted");
  GameplayManager::Instance()->GetUiManager()->SetCanvasGroupAlpha(1);
  // Null if the tap came before PopupOpened made it.
  if (indicatorBackground) indicatorBackground->Destroy();
  showHideAnimation->Hide({this, [this] { graphics->SetActive(false); }});
  // The popup is still hiding when play resumes, so it must stop catching touches now.
  popupBackgroundImage->SetHitTarget(false);
  GameplayManager::Instance()->ResumeGame(PAUSE_GAME_REQUEST_IDENTIFIER);
}

bool TargetIndicatorTutorial::IsFirstStageTutorialActive() {
  return Tutorial::TutorialsManager::Instance()->IsTutorialActive(Tutorial::TutorialType::FirstStageGameplayTutorial);
}

void TargetIndicatorTutorial::Track(std::string _label) {
  // The popup also comes up on replays and on the second stage, and those showings are not
  // reported.
  if (!IsFirstStageTutorialActive()) return;
  AnalyticsManager::GetTracker<TutorialsTracker>().TrackEvent(TutorialsCategory::GameIntro, "TutorialStage",
                                                              std::move(_label));
}

}  // namespace Prototypes::Duvodoved::Gameplay
