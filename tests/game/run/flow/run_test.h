#pragma once

#include <string>

#include "game/combat/player/player.h"
#include "game/run/flow/gameplay_manager.h"
#include "game/run/goals/stage_goals_controller.h"
#include "tests/support/game_test.h"

namespace Prototypes::Duvodoved::Gameplay {

// A run of a second stage that the test writes itself, for a hero who gains no levels. Its two phases, "calm" and
// "storm", last ten seconds each, bring a chest every eight and no enemies.
class RunTest : public GameTest {
 protected:
  static std::string Survive(int _seconds);
  static std::string Boss(bool _isFinal);

  // `_goals` is the inside of a YAML list. `_prepare` runs just before the scene loads.
  void Start(const std::string& _goals, const std::function<void()>& _prepare = {});

  static GameplayManager& Manager() { return *GameplayManager::Instance(); }
  static Player& Hero() { return *Manager().GetPlayer(); }
  static StageGoalsController& Goals() { return *GameplayManager::GetStageGoalsController(); }
  static bool IsPaused() { return Pauser::Instance().IsGamePaused(); }

  // Waits for the current goal's boss to come out first, and leaves the hero some steps from the portal.
  void KillBoss();
  // Walks the hero to the portal, and ends as the carrot is thrown.
  void WalkToPortal();
};

}  // namespace Prototypes::Duvodoved::Gameplay
