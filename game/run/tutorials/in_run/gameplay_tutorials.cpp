/*
 * Sets up a new player's first run and completes a run-long tutorial when its stage is won.
 * StartTutorial puts the setup off with a wait of zero, and PrepareRun then changes the hero and
 * the interface, pauses the game and opens the intro dialog, whose end resumes it.
 */
#include "game/run/tutorials/in_run/gameplay_tutorials.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/player/player.h"
#include "game/combat/stats/player_stats_changers.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/dialogs/dialog_controller.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/tutorials/in_run/gameplay_movement_tutorial_hand.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

constexpr float FIRST_STAGE_HP_GENERATION = 100;

}  // namespace

void GameplayTutorials::StageEnded(bool _completed) {
  if (_completed) CompleteTutorial();
}

void FirstStageGameplayTutorial::StartTutorial(Callback<TutorialBase&> _onComplete) {
  GameplayTutorials::StartTutorial(std::move(_onComplete));
  // Tutorials start before the hero is ready.
  WaitAndDo::Instance().Wait(0, {this, &FirstStageGameplayTutorial::PrepareRun});
}

void FirstStageGameplayTutorial::PrepareRun() {
  const Ref<GameplayManager> run = GameplayManager::Instance();
  Player& player = *run->GetPlayer();
  run->GetUiManager()->DeactivatePausePopupHomeButton();
  player.GetStatsChanger().ApplyToStats(
      {StatsType::HpGeneration, FIRST_STAGE_HP_GENERATION, StatsValueType::Amount, Operation::Add});
  // Cloned under the hero's transform, so the hand goes where the hero goes.
  Clone(movementTutorialHand, player.GetTransform());
  player.SetInfiniteHealth();
  GameplayManager::GetAbilitiesController()->UnlockAllAbilities();

  // The pause comes before the dialog opens, and the callback passes the same identifier to lift
  // it.
  run->PauseGame(PAUSE_GAME_REQUEST_IDENTIFIER);
  introDialog->StartDialog({this, [run] { run->ResumeGame(PAUSE_GAME_REQUEST_IDENTIFIER); }});
}

}  // namespace Prototypes::Duvodoved::Gameplay
