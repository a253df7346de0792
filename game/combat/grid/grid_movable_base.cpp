/*
 * Moves the walkers of the crowd: a step takes the last chosen velocity, turns it into a
 * displacement, checks that against obstacles if asked to, and applies it to the transform or to a
 * physics body. Choosing a velocity adds a pull towards the target to a push away from neighbours,
 * and notes the obstacles nearby. That list and the velocity are then reused until the next
 * choice, which may be many steps later.
 */
#include "game/combat/grid/grid_movable_base.h"

#include "engine/physics/body.h"
#include "game/combat/grid/grid_manager.h"
#include "game/combat/grid/movement_direction_update_allower.h"

namespace Prototypes::Duvodoved::Gameplay {

namespace {

// This is a squared distance, so an obstacle is too close within 2 units. A push-out starts at 4
// plain units, which already clears the obstacle it starts from.
constexpr float OBSTACLE_SQR_CLEARANCE = 4;
constexpr float PUSH_OUT_DISTANCE = 4;
constexpr float PUSH_OUT_STEP = 0.1f;

bool IsTooClose(const Vec3& _position, const Transform& _obstacle) {
  return SqrDistance(_position, _obstacle.GetPosition()) < OBSTACLE_SQR_CLEARANCE;
}

}  // namespace

void GridMovableBase::OnFirstFrame() {
  started = true;
  const Ref<GridManager> grid = GridManager::Instance();
  // The first registration happens here and not on enabling. Without settings, or with the
  // optimisation off, the interval keeps its initial 0.
  const OptimizationSettings* settings = grid ? grid->AddToGridMovement(*this) : nullptr;
  if (settings && settings->optimizeGridMovablesMovement) {
    directionUpdateInterval = settings->movementDirectionUpdateInterval;
  }
}

void GridMovableBase::OnEnable() {
  PausableBase::OnEnable();
  // Before the first frame this does nothing, as registering there as well would add the walker
  // twice, which the movement system reports as an error.
  if (started && GridManager::Instance()) GridManager::Instance()->AddToGridMovement(*this);
}

void GridMovableBase::OnDisable() {
  PausableBase::OnDisable();
  if (started && GridManager::Instance()) GridManager::Instance()->RemoveFromGridMovement(*this);
}

void GridMovableBase::OnUpdate() {
  if (CanUpdate()) UpdateMovement();
}

bool GridMovableBase::IsNearTarget() const {
  // The limit is squared too: 1.7 means about 1.3 units.
  return target &&
         SqrDistance(target->GetPosition(), GetTransform().GetPosition()) <= TARGET_SQUARED_DISTANCE_FROM_TARGET;
}

void GridMovableBase::ApplyKnockback(const Vec3& _source, float _power) {
  if (IsKnockback()) return;
  knockbackPower = _power;
  knockbackDirection = Normalized(GetTransform().GetPosition() - _source);
  knockbackEndTime = Time::Now() + KNOCKBACK_SECONDS;
}

void GridMovableBase::ApplyVelocity(const Vec3& _velocity) { GetTransform().Translate(_velocity); }

void GridMovableBase::UpdateMovement() {
  UpdateDirection();
  const Vec3 step = lastCalculatedVelocity * Time::Delta();
  ApplyVelocity(avoidObstacles ? KeepOutOfObstacles(step) : step);
}

void GridMovableBase::UpdateDirection() {
  // A knockback bypasses both the timer and the budget, so a hit takes effect on the next step
  // even for a walker still waiting for its turn.
  if (IsKnockback()) {
    lastCalculatedVelocity = knockbackDirection * knockbackPower;
    return;
  }
  if (!directionUpdateTimer.IsCompleted()) return;
  MovementDirectionUpdateAllower& allower = MovementDirectionUpdateAllower::Instance();
  // When the budget is spent the timer is left alone, so the walker keeps its old velocity and
  // asks again on its next step.
  if (!allower.UpdateAllowed()) return;

  allower.UpdateDone();
  directionUpdateTimer.WaitFor(directionUpdateInterval);
  // Only the direction of the sum counts. With the default values, a neighbour 1 unit away,
  // straight towards the target, pushes back with 2 against a seek of 1, so the walker backs off
  // at its full speed of 2.
  lastCalculatedVelocity = Normalized(GetSeek() + GetSeparation()) * moveSpeed;
}

Vec3 GridMovableBase::GetSeek() const {
  return !target || IsNearTarget() ? Vec3(0) : Normalized(target->GetPosition() - GetTransform().GetPosition());
}

Vec3 GridMovableBase::GetSeparation() {
  const Ref<GridManager> grid = GridManager::Instance();
  const GridMovementSystem::Movables* neighbours = grid ? grid->GetNearbyMovables(*this) : nullptr;
  insideGreed = neighbours != nullptr;
  // Cleared before the early return, so that a walker outside the grid does not go on avoiding
  // obstacles it noted earlier.
  nearbyObstacles.clear();
  Vec3 push(0);
  if (!neighbours) return push;

  const Vec3 position = GetTransform().GetPosition();
  for (const IGridMovable* neighbour : *neighbours) {
    switch (const MovableType type = neighbour->GetMovableType()) {
      case MovableType::Moving: {
        // Nothing at the very same point pushes, which also leaves this walker itself out.
        const Vec3 away = position - neighbour->GetMovableTransform().GetPosition();
        const float sqrDistance = SqrLength(away);
        // The push grows as the gap shrinks: by default it is 2 at 1 unit and 8 at half a unit,
        // and it ends at about 1.41 units, where the squared distance reaches 2.
        if (sqrDistance > 0 && sqrDistance < avoidanceRadius) push += Normalized(away) / sqrDistance * avoidanceForce;
        break;
      }
      case MovableType::Obstacle:
        if (avoidObstacles && neighbour != this) nearbyObstacles.push_back(neighbour->GetMovableTransform());
        break;
      case MovableType::None:
        break;
      default:
        Log::Error(fmt::format("Unknown grid movable type: {}", static_cast<int>(type)));
    }
  }
  return push;
}

Vec3 GridMovableBase::KeepOutOfObstacles(const Vec3& _step) {
  // Taken once, so a push-out below does not change what the remaining obstacles are tested
  // against.
  const Vec3 predicted = GetTransform().GetPosition() + _step;
  Vec3 step = _step;
  for (const Ref<Transform>& obstacle : nearbyObstacles) {
    if (!obstacle || !IsTooClose(predicted, *obstacle)) continue;
    step = Vec3(0);
    // A walker still outside just loses its step: at 2.1 units, a step of 0.2 straight inwards
    // would end at 1.9, so it stays. Only one already inside is moved out.
    if (!IsTooClose(GetTransform().GetPosition(), *obstacle)) continue;
    if (const std::optional<Vec3> spot = FindSpotBeside(*obstacle, predicted)) GetTransform().SetPosition(*spot);
  }
  return step;
}

std::optional<Vec3> GridMovableBase::FindSpotBeside(const Transform& _obstacle, const Vec3& _predicted) const {
  const Vec3 outwards = Normalized(_predicted - _obstacle.GetPosition());
  // A predicted point at the obstacle's very centre gives no direction to push in.
  if (outwards == Vec3(0)) return std::nullopt;

  // Walks outwards along one ray until no noted obstacle is too close. A second obstacle 4.5 units
  // out on the same ray blocks up to 6.5, so the spot lands at about 6.5.
  for (float distance = PUSH_OUT_DISTANCE;; distance += PUSH_OUT_STEP) {
    const Vec3 spot = _obstacle.GetPosition() + outwards * distance;
    const auto blocks = [&](const Ref<Transform>& _other) { return _other && IsTooClose(spot, *_other); };
    if (std::ranges::none_of(nearbyObstacles, blocks)) return spot;
  }
}

void GridPhysicsMovable::SetPauseState(bool _pauseState) {
  GridMovableBase::SetPauseState(_pauseState);
  // Skipping updates would not stop a body, which keeps its last velocity, so it is zeroed here.
  // The base runs first because its isPaused decides, not the argument.
  if (isPaused) ApplyVelocity(Vec3(0));
}

void GridPhysicsMovable::SetMovementAllowed(bool _allowed) {
  GridMovableBase::SetMovementAllowed(_allowed);
  if (!_allowed) ApplyVelocity(Vec3(0));
}

void GridPhysicsMovable::OnDisable() {
  GridMovableBase::OnDisable();
  ApplyVelocity(Vec3(0));
}

void GridPhysicsMovable::ApplyVelocity(const Vec3& _velocity) { movableRigidbody->SetVelocity(_velocity); }

// The per-frame update is empty for this class, so the body is driven from here alone and not
// twice.
void GridPhysicsMovable::OnPhysicsStep() {
  if (CanUpdate()) UpdateMovement();
}

}  // namespace Prototypes::Duvodoved::Gameplay
