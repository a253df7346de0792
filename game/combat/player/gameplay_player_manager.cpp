/*
 * Sets up the hero for a run and handles their death. Prepare initializes the player, then the
 * level-up handler, then the abilities, and last listens for death. A death pauses the game and
 * leads to a revival offer, whose answer either resumes play or raises PlayerDead. SetProgressSave
 * writes the ability records that PreparePlayerAbilities later reads back.
 */
#include "game/combat/player/gameplay_player_manager.h"

#include "game/combat/abilities/gameplay_abilities_controller.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/framework/time/wait_and_do.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/resume/stage_progress_data.h"
#include "game/run/tutorials/tutorial_base.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void GameplayPlayerManager::Prepare(const StageProgressData* _progress) {
  PreparePlayer();
  const Ref<GameplayManager> run = GameplayManager::Instance();
  playerLevelUpHandler.emplace(
      PlayerLevelUpHandler::Settings{player, run->GetUiManager(), AbilitiesController::Instance(),
                                     run->IsTutorialWorking(Tutorial::TutorialType::FirstStageGameplayTutorial)});
  PreparePlayerAbilities(_progress);
  player->OnDead.Add(this, &GameplayPlayerManager::PlayerDied);
}

void GameplayPlayerManager::PreparePlayer() { player->Init(); }

void GameplayPlayerManager::PreparePlayerAbilities(const StageProgressData* _progress) {
  GameplayAbilitiesController& abilities = *GameplayAbilitiesController::Instance();
  // Abilities that are already there are kept, and the first one is not given again.
  if (abilities.GetCurrentAbilities().empty()) abilities.GiveFirstAbility();
  if (!_progress) return;

  std::vector<ActiveAbility> restored;
  for (const StageProgressAbilitySave& saved : _progress->ActiveAbilities) {
    restored.push_back({abilities.GetAbilityDataFromIdentifier(saved.AbilityIdentifier), saved.LevelUpsAmount});
  }
  // The saved abilities are set first, because the level comes from that call's result: 4 makes it
  // level 5.
  ExperienceController::Instance()->ForceChangeCurrentLevel(abilities.SetActiveAbilities(restored) + 1);
}

void GameplayPlayerManager::DisablePlayerAbilities() { player->DisableAbilities(); }

void GameplayPlayerManager::SetProgressSave(StageProgressData& _progress) const {
  // Without this, saving twice into the same record would list the abilities twice.
  _progress.ActiveAbilities.clear();
  for (const ActiveAbility& owned : AbilitiesController::Instance()->GetCurrentAbilities()) {
    _progress.ActiveAbilities.push_back({owned.AbilityData->GetUniqueIdentifier(), owned.ActivationsCount});
  }
}

void GameplayPlayerManager::PlayerDied() {
  GameplayManager::Instance()->PauseGame(PLAYER_REVIVE_PAUSE_REQUEST_IDENTIFIER);
  const auto offerRevival = [this] {
    revivalHandler.TryRevivePlayer({this, &GameplayPlayerManager::PlayerRevivalCompleted});
  };
  // This wait runs on through the pause requested above; otherwise the offer would never come. A
  // death animation of 1 second puts it at 1.3 seconds.
  WaitAndDo::Instance().Wait(player->GetDeathAnimationTime() + REVIVAL_OFFER_DELAY, {this, offerRevival});
}

void GameplayPlayerManager::PlayerRevivalCompleted(bool _revived) {
  if (!_revived) return PlayerDead.Raise();
  // The hero is healed and invincible before play resumes. The resume uses the identifier that
  // PlayerDied paused with.
  player->RevivePlayer();
  GameplayManager::Instance()->ResumeGame(PLAYER_REVIVE_PAUSE_REQUEST_IDENTIFIER);
}

}  // namespace Prototypes::Duvodoved::Gameplay
