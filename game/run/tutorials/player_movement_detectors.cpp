/*
 * Tells walking from standing by the hero's move direction, for one detector that leaves its
 * timing to the base class and one that sums the walking time itself.
 */
#include "game/run/tutorials/player_movement_detectors.h"

#include "game/combat/player/player.h"

namespace Prototypes::Duvodoved {

namespace {

// An empty player counts as standing. The length is compared squared, so 1e-10 stands for a
// direction of length 0.00001.
bool IsMoving(const Ref<Gameplay::Player>& _player) { return _player && SqrLength(_player->GetMoveDir()) >= 1e-10f; }

}  // namespace

void PlayerNoMovementDetector::Init(const SettingsBase& _settingsBase) {
  if (const auto* given = ToTypeConverter::TryConvertToType<NoMovementDetectorSettings>(_settingsBase))
    player = given->Player;
  TimerActionDetector::Init(_settingsBase);
}

bool PlayerNoMovementDetector::IsOppositeActionDetected() { return IsMoving(player); }

void PlayerRequiredMovementTimeDetector::Init(const SettingsBase& _settingsBase) {
  if (const auto* given = ToTypeConverter::TryConvertToType<Settings>(_settingsBase, false)) {
    settings = *given;
  } else {
    Logger::LogError("PlayerRequiredMovementTimeDetector: Wrong type of settings detected");
  }
  // A second Init counts from zero again.
  movementTime = {};
  UpdatableClassBase::Init(_settingsBase);
}

void PlayerRequiredMovementTimeDetector::Update() {
  if (isPaused || !IsMoving(settings.Player)) return;
  movementTime += Time::Step();
  if (movementTime < settings.RequiredMovementTime) return;
  // Stopping comes first, so that it can't undo what the callback does to this detector.
  StopClassUpdate();
  settings.OnRequiredTimeDetected();
}

}  // namespace Prototypes::Duvodoved
