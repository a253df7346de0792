/*
 * Moves one transform towards another, a step for each Update. Init supplies the transform, speed
 * and optional curve, and must come before a start, which records the target and callback. With a
 * curve, progress follows elapsed time; without one, each step follows the current speed. Both aim
 * at the target's present position.
 */
#include "game/framework/effects/to_target_mover.h"

namespace Prototypes {

// If the settings are of another type, the earlier values stay, and the base Init still runs.
void ToTargetMover::Init(const SettingsBase& _settingsBase) {
  if (const auto* settings = ToTypeConverter::TryConvertToType<Settings>(_settingsBase)) {
    m_regularSpeed = m_speed = settings->MovementSpeed;
    m_transformToMove = settings->TransformToMove;
    m_currentCurve = settings->AnimationCurve;
    if (m_speed == 0) Log::Error("ToTargetMover: movement speed 0!");
  }
  UpdatableClassBase::Init(_settingsBase);
}

void ToTargetMover::StartMovement(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted) {
  if (isMoving) return;
  const float distance = Begin(_targetTransform, std::move(_onMovementCompleted));
  // At 10 units and speed 5 the flight is planned for 2 seconds. A speed of 0 gives a practically
  // endless duration instead of a division by zero.
  duration = leftoverDuration = m_speed > 0 ? distance / m_speed : std::numeric_limits<float>::max();
}

void ToTargetMover::StartFastMovement(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted) {
  m_currentCurve = {};
  const float distance = Begin(_targetTransform, std::move(_onMovementCompleted));
  // The speed is the inverse of the distance, varied by 30% either way, with a floor of 30. At
  // 0.02 units, 50 is drawn between 35 and 65; at 2 units, 0.5 is raised to 30.
  const float speed = distance > 1e-5f ? DISTANCE_AS_SPEED_REDUCER / distance : 0;
  const float spread = speed * SPEED_RANDOMISATION_FRACTION;
  m_speed = std::max(Random::Range(speed - spread, speed + spread), SPEED_MINIMUM);
}

// If either transform is missing, no flight begins and the callback is not called.
float ToTargetMover::Begin(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted) {
  targetTransform = _targetTransform;
  onMovementCompleted = std::move(_onMovementCompleted);
  isMoving = m_transformToMove && targetTransform;
  if (!isMoving) return 0;
  startPos = m_transformToMove->GetPosition();
  return glm::distance(startPos, targetTransform->GetPosition());
}

void ToTargetMover::Update() {
  if (!isMoving || isPaused) return;
  if (!m_transformToMove || !targetTransform) return MovementCompleted(false);

  const Vec3 target = targetTransform->GetPosition();
  Vec3 position;
  if (m_currentCurve.IsEmpty()) {
    position = MoveTowards(m_transformToMove->GetPosition(), target, m_speed * Time::Delta());
  } else {
    // Halfway through the time the curve is read at 0.5. Blending from the fixed start to the live
    // target lets the path bend after a moving target.
    position =
        duration > 0 ? glm::mix(startPos, target, m_currentCurve.Evaluate(1 - leftoverDuration / duration)) : target;
    leftoverDuration -= Time::Delta();
  }
  m_transformToMove->SetPosition(position);
  if (glm::distance(position, target) < ARRIVAL_DISTANCE) MovementCompleted(true);
}

// The state is reset before the callback, which therefore finds the mover at rest with its regular
// speed.
void ToTargetMover::MovementCompleted(bool _result) {
  isMoving = false;
  m_speed = m_regularSpeed;
  if (_result) onMovementCompleted();
}

}  // namespace Prototypes
