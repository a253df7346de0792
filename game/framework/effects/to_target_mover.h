#pragma once

#include "engine/core/curve.h"
#include "game/framework/core/updatable_class_base.h"

namespace Prototypes {

// Carries a transform to a target that may itself be moving, at a constant speed or along a curve. The flight ends half
// a unit short of the target, and without a callback if either of the two is destroyed.
class ToTargetMover : public UpdatableClassBase {
 public:
  struct Settings : SettingsBase {
    Settings(Ref<Transform> _transformToMove, float _movementSpeed, Curve _animationCurve = {})
        : TransformToMove(_transformToMove),
          MovementSpeed(_movementSpeed),
          AnimationCurve(std::move(_animationCurve)) {}

    Ref<Transform> TransformToMove;
    float MovementSpeed;  // Units a second.
    // From the share of the time to the share of the way; it must end at 1. Empty for a constant speed.
    Curve AnimationCurve;
  };

  static constexpr float DISTANCE_AS_SPEED_REDUCER = 1;
  static constexpr float SPEED_RANDOMISATION_FRACTION = 0.3f;
  static constexpr float SPEED_MINIMUM = 30;
  static constexpr float ARRIVAL_DISTANCE = 0.5f;

  void Init(const SettingsBase& _settingsBase) override;

  // Ignored during a flight.
  void StartMovement(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted);
  // Replaces any flight, and drops the curve until the next Init.
  void StartFastMovement(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted);
  void StopMovement() { MovementCompleted(false); }

  // A curve flight keeps the duration that it started with.
  void ChangeSpeed(float _speed) { m_speed = _speed; }
  bool IsMoving() const { return isMoving; }

  void Update() override;
  std::string GetDebugIdentifier() const override { return "To target mover"; }

 private:
  // Returns the distance to go.
  float Begin(Ref<Transform> _targetTransform, Callback<> _onMovementCompleted);
  void MovementCompleted(bool _result);

  Ref<Transform> m_transformToMove;
  Ref<Transform> targetTransform;
  Callback<> onMovementCompleted;
  Curve m_currentCurve;
  Vec3 startPos;
  float duration = 0;
  float leftoverDuration = 0;
  float m_speed = 0;
  float m_regularSpeed = 0;
  bool isMoving = false;
};

}  // namespace Prototypes
