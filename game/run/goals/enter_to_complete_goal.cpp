/*
 * Completes a goal once the player is within RANGE of a configured position. SetSettings moves the
 * goal object there and may clone a visible target, StartGoal fetches the player's transform, and
 * OnUpdate compares the two positions.
 */
#include "game/run/goals/enter_to_complete_goal.h"

#include "game/combat/player/player.h"
#include "game/run/flow/gameplay_manager.h"

namespace Prototypes::Duvodoved::Gameplay {

void EnterToCompleteGoal::SetSettings(const StageGoalSettings& _settings) {
  StageGoal::SetSettings(_settings);
  const auto* settings = TryConvertSettings<EnterToCompleteGoalSettings>(_settings);
  if (!settings) return;

  GetTransform().SetPosition(settings->targetPosition);
  Object::Create("GoalTarget", GetTransform());
  if (!settings->spawnTarget || !settings->targetSettings.targetPrefab) return;
  Transform& target = Clone(settings->targetSettings.targetPrefab, GetTransform()).GetTransform();
  target.SetPosition(settings->targetPosition);
  target.SetRotation({});
}

void EnterToCompleteGoal::StartGoal(Ref<TargetIndicatorBase> _indicator, Callback<> _onGoalCompleted) {
  StageGoal::StartGoal(_indicator, std::move(_onGoalCompleted));
  playerTransform = GameplayManager::Instance()->GetPlayer()->GetTransform();
}

void EnterToCompleteGoal::OnUpdate() {
  // IsWorking is tested first, so the player's transform is not read before the goal has started.
  // Squares avoid a root: an offset of 3 and 4 gives 25, which is not yet below 5 * 5.
  if (IsWorking() && SqrDistance(playerTransform->GetPosition(), GetTransform().GetPosition()) < RANGE * RANGE)
    GoalCompleted();
}

}  // namespace Prototypes::Duvodoved::Gameplay
