/*
 * Listens for level-ups and answers each with a popup of abilities. LevelUpDetected pauses the run
 * and shows the choice, and the popup's callback, AbilitySelected, resumes the run and activates
 * the chosen ability.
 */
#include "game/combat/player/player_level_up_handler.h"

#include "game/combat/abilities/abilities_controller.h"
#include "game/combat/experience/experience_controller.h"
#include "game/combat/player/player.h"
#include "game/framework/audio/audio_system.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/ui/level_up/level_up_popup.h"
#include "game/run/ui/ui_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

PlayerLevelUpHandler::PlayerLevelUpHandler(const Settings& _settings) : settings(_settings) {
  ExperienceController::OnLevelUpDetected.Add(this, &PlayerLevelUpHandler::LevelUpDetected);
}

// The event is static and holds a handler bound to this object, so the object has to be taken off
// it before it goes.
void PlayerLevelUpHandler::PrepareForDestruction() { ExperienceController::OnLevelUpDetected.Remove(this); }

void PlayerLevelUpHandler::LevelUpDetected(int _newLevel) {
  LevelUpPopup::Settings choice;
  for (const auto& ability : settings.AbilitiesController->GetLevelUpAbilities(OFFERED_ABILITIES_AMOUNT)) {
    choice.Abilities.push_back({ability, settings.AbilitiesController->GetActivationsAmount(*ability)});
  }
  // Leaves before the pause, since without a popup no selection would come to resume the run.
  if (choice.Abilities.empty())
    return Log::Info("The player leveled up, but there are not enough abilities to choose from.");

  GameplayManager::Instance()->PauseGame(PAUSE_GAME_REQUEST_IDENTIFIER);
  AudioSystem::TryPlaySound(SoundType::XPLevelup);
  choice.NextPlayerLevel = _newLevel;
  choice.AbilityLevelUpAmount = GetLevelUpAmount();
  choice.OnAbilitySelected = {this, &PlayerLevelUpHandler::AbilitySelected};
  settings.UIManager->ShowLevelUpPopup(choice);
}

void PlayerLevelUpHandler::AbilitySelected(std::shared_ptr<AbilityData> _ability) {
  GameplayManager::Instance()->ResumeGame(PAUSE_GAME_REQUEST_IDENTIFIER);
  // Asked again before each step, so a tutorial choice worth 3 steps stops after 2 if the ability
  // can then go no higher.
  for (int i = 0; i < GetLevelUpAmount() && settings.AbilitiesController->CanLevelUpAbility(*_ability); ++i) {
    settings.AbilitiesController->ActivateAbility(_ability);
  }
  settings.Player->MakeInvincible(INVINCIBILITY_TIME);
}

}  // namespace Prototypes::Duvodoved::Gameplay
