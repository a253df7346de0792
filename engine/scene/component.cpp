/*
 * Keeps a component's hooks in step with its switches. Reconcile compares whether the component
 * should run with whether it does, and on a difference updates World's lists and calls the
 * matching hook.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool _enabled) {
  if (enabled == _enabled) return;
  enabled = _enabled;
  // Before AddComponent attaches an object only the flag is kept; the Reconcile there acts on it.
  if (object) Reconcile();
}

void Component::DestroyComponent() { World::DestroyLater(*this); }

RoutineHandle Component::StartRoutine(Routine _routine) {
  if (!object->IsActiveInHierarchy() || life == Life::Dying) {
    Log::Error("A routine cannot start on the inactive object " + GetName());
    return {};
  }
  mayHaveRoutines = true;
  return Routines::Start(*this, std::move(_routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(mayHaveRoutines, false)) Routines::StopAll(*this);
}

void Component::OnPhysicsStep() { World::Delist(*this, PHYSICS_STEP_PHASE, HOOKLESS); }

void Component::OnUpdate() { World::Delist(*this, UPDATE_PHASE, HOOKLESS); }

void Component::OnLateUpdate() { World::Delist(*this, LATE_UPDATE_PHASE, HOOKLESS); }

void Component::Reconcile() {
  if (life == Life::Dormant && object->IsActiveInHierarchy()) {
    life = Life::Creating;
    Guarded([this] { OnCreate(); });
    // OnCreate may have led to Retire, and Dying must not be overwritten.
    if (life == Life::Creating) life = Life::Created;
  }
  if (!object->IsActiveInHierarchy()) StopAllRoutines();

  const bool shouldRun = life == Life::Created && enabled && object->IsActiveInHierarchy();
  if (shouldRun == isRunning) return;
  // Set before the hook, so that a hook which re-enters does not run itself again.
  isRunning = shouldRun;
  if (isRunning) {
    World::Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    World::Delist(*this);
    Guarded([this] { OnDisable(); });
  }
}

bool Component::Retire() {
  // Dying makes shouldRun false, so Reconcile disables a running component. Creating counts as
  // created below because OnCreate has already begun.
  const Life before = std::exchange(life, Life::Dying);
  Reconcile();
  StopAllRoutines();
  return before == Life::Creating || before == Life::Created;
}

}  // namespace engine
