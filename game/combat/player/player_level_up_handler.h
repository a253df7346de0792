/*
 * Declares the handler between the experience event, the level-up popup and the abilities
 * controller. It subscribes in its constructor and unsubscribes in PrepareForDestruction.
 */
#pragma once

#include "game/framework/core/updatable_class_base.h"

namespace Prototypes::Duvodoved::Gameplay {

class AbilitiesController;
class AbilityData;
class Player;
class UIManager;

// Turns each of the hero's level-ups into a choice of abilities, with the run paused until the player has chosen.
class PlayerLevelUpHandler : public Tracked, public IPreparableForDestruction {
 public:
  static constexpr int OFFERED_ABILITIES_AMOUNT = 3;
  static constexpr int TUTORIAL_STAGE_ABILITIES_LEVEL_UP_AMOUNT_PER_LEVEL = 3;
  static constexpr float INVINCIBILITY_TIME = 1;
  // Pausing and resuming must use the same identifier, so that the resume matches this handler's
  // own request.
  static constexpr const char* PAUSE_GAME_REQUEST_IDENTIFIER = "PlayerLevelUp";

  struct Settings {
    // The types are qualified because each member bears the name of its own class.
    Ref<Gameplay::Player> Player;
    Ref<Gameplay::UIManager> UIManager;
    Ref<Gameplay::AbilitiesController> AbilitiesController;
    bool IsTutorialStage = false;
  };

  explicit PlayerLevelUpHandler(const Settings& _settings);
  void PrepareForDestruction() override;

 private:
  void LevelUpDetected(int _newLevel);
  void AbilitySelected(std::shared_ptr<AbilityData> _ability);
  int GetLevelUpAmount() const {
    return settings.IsTutorialStage ? TUTORIAL_STAGE_ABILITIES_LEVEL_UP_AMOUNT_PER_LEVEL : 1;
  }

  // The handler's own copy, so the constructor's argument need not outlive the call.
  Settings settings;
};

}  // namespace Prototypes::Duvodoved::Gameplay
