#pragma once

#include <optional>
#include <vector>

#include "game/combat/grid/grid_movable.h"
#include "game/framework/core/pauser.h"
#include "game/framework/time/timer.h"

namespace engine {
class Body;
}  // namespace engine

namespace Prototypes::Duvodoved::Gameplay {

// A walker in the crowd: it seeks its target, keeps apart from its neighbours on the grid, may keep clear of obstacles
// and can be knocked back. It chooses a direction only at an interval, and only while the frame's budget lasts.
class GridMovableBase : public PausableBase, public IGridMovable {
 public:
  static constexpr float TARGET_SQUARED_DISTANCE_FROM_TARGET = 1.7f;
  static constexpr double KNOCKBACK_SECONDS = 0.1;

  Transform& GetMovableTransform() const override { return GetTransform(); }
  Component& GetOwnerComponent() override { return *this; }
  void SetDebugModeState(bool _enabled) override { useDebugMode = _enabled; }

  virtual void SetTarget(Ref<Transform> _target) { target = _target; }
  bool IsNearTarget() const;

  virtual void SetMovementAllowed(bool _allowed) { isMovementAllowed = _allowed; }
  bool IsMovementAllowed() const { return isMovementAllowed; }

  // Away from the source. Ignored while an earlier one lasts; with no power it is a halt.
  void ApplyKnockback(const Vec3& _source, float _power);

 protected:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  virtual bool CanUpdate() const { return !isPaused && isMovementAllowed; }
  // Takes this step's displacement.
  virtual void ApplyVelocity(const Vec3& _velocity);
  void UpdateMovement();

  // Whether it was in a cell when it last chose a direction.
  bool insideGreed = false;

 private:
  bool IsKnockback() const { return Time::Now() < knockbackEndTime; }
  void UpdateDirection();
  // Also notes the obstacles around.
  Vec3 GetSeparation();
  Vec3 GetSeek() const;
  Vec3 KeepOutOfObstacles(const Vec3& _step);
  std::optional<Vec3> FindSpotBeside(const Transform& _obstacle, const Vec3& _predicted) const;

  Ref<Transform> target;
  float moveSpeed = 2;
  // Compared with a squared distance.
  float avoidanceRadius = 2;
  float avoidanceForce = 2;
  bool avoidObstacles = false;

  float knockbackPower = 10;
  Vec3 knockbackDirection{0};
  // A deadline, so that it also passes while the walker is pooled.
  Duration knockbackEndTime;
  std::vector<Ref<Transform>> nearbyObstacles;
  Vec3 lastCalculatedVelocity{0};
  Timer directionUpdateTimer;
  float directionUpdateInterval = 0;
  bool useDebugMode = false;
  bool started = false;
  bool isMovementAllowed = true;
  BOOST_DESCRIBE_CLASS(GridMovableBase, (PausableBase), (), (),
                       (target, moveSpeed, avoidanceRadius, avoidanceForce, avoidObstacles))
};

// A walker that drives a physics body. The body's velocity is one step's displacement, so a speed of 100 moves it two
// units a second.
class GridPhysicsMovable : public GridMovableBase {
 public:
  Ref<Body> GetRigidbody() const { return movableRigidbody; }

  void SetPauseState(bool _pauseState) override;
  void SetMovementAllowed(bool _allowed) override;

 protected:
  void OnDisable() override;
  void OnUpdate() override {}
  void ApplyVelocity(const Vec3& _velocity) override;

 private:
  void OnPhysicsStep() override;

  Ref<Body> movableRigidbody;
  BOOST_DESCRIBE_CLASS(GridPhysicsMovable, (GridMovableBase), (), (), (movableRigidbody))
};

}  // namespace Prototypes::Duvodoved::Gameplay
