/*
 * Sends the player to the menu or into the first stage as soon as the first frame has settled
 * consent. A new player passes through the intro cinematic on the way, and both the end of the
 * cinematic and a failure to play it lead to the same gameplay scene. Analytics hears of the start
 * in either case, but of completion only through the cinematic's callback.
 */
#include "game/framework/intro/intro_scene_controller.h"

#include "game/framework/analytics/analytics_manager.h"
#include "game/framework/consent/privacy_settings_handler.h"
#include "game/framework/shell/game_manager.h"
#include "game/menu/stages/stage_saver.h"
#include "game/run/cinematics/cinematics_controller.h"

namespace Prototypes {
namespace {

using namespace Duvodoved::Cinematics;

void TrackIntro(std::string _action) {
  AnalyticsManager::GetTracker<TutorialsTracker>().TrackEvent(TutorialsTracker::TutorialType::GameIntro,
                                                              std::move(_action));
}

}  // namespace

void IntroSceneController::OnFirstFrame() {
  PrivacySettingsHandler& consent = GameManager::Instance()->GetPrivacySettingsHandler();
  if (consent.IsCollectingPrivacySettings()) {
    Logger::Log("Wait for privacy settings, before intro scene sequence");
    // The first frame ends here without a scene change. The event starts the sequence later, so
    // neither analytics nor the cinematic runs before the player has answered.
    consent.SettingsCollected.Add(this, &IntroSceneController::StartIntroSceneSequence);
  } else {
    Logger::Log("Start intro scene sequence");
    StartIntroSceneSequence();
  }
}

void IntroSceneController::StartIntroSceneSequence() {
  if (IsNewGameStarted()) return LoadFirstCinematicScene();
  GameManager::Instance()->ChangeScene(SceneType::MainMenu);
}

void IntroSceneController::LoadFirstCinematicScene() {
  TrackIntro("IntroCinematicStarted");
  const Callback<> completed(this, &IntroSceneController::FirstCinematicCompleted);
  // A story that cannot be shown must not keep the player from the game, but nobody has seen it to its end.
  if (!CinematicsController::Instance()->PlayCinematic(CinematicType::Intro, completed)) StartFirstStage();
}

void IntroSceneController::FirstCinematicCompleted() {
  TrackIntro("IntroCinematicCompleted");
  StartFirstStage();
}

void IntroSceneController::StartFirstStage() { GameManager::Instance()->ChangeScene(SceneType::Gameplay); }

// Progress decides this, not the number of launches: a player who quit during Outskirts gets the
// intro again.
bool IntroSceneController::IsNewGameStarted() { return !StageSaver::IsStageCompleted(StageType::Outskirts); }

}  // namespace Prototypes
