#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Transform;

// One piece of an object's behaviour. Its described fields are set from content, and its references bound, before any
// hook runs. The object owns it; everyone else holds a Ref.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *object; }
  Transform& GetTransform() const { return object->GetTransform(); }
  const std::string& GetName() const { return object->GetName(); }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool _enabled);

  // Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
  bool IsRunning() const { return isRunning; }

  // Removes this component alone, at the end of the frame. GetObject().Destroy() removes the whole object.
  void DestroyComponent();

  // Runs at once up to the first wait. The routine ends when the object is switched off or this component destroyed;
  // disabling the component does not end it.
  RoutineHandle StartRoutine(Routine _routine);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return object->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search _search = Search::ActiveOnly) const {
    return object->GetComponentInChildren<T>(_search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search _search = Search::ActiveOnly) const {
    return object->GetComponentsInChildren<T>(_search);
  }
  template <class T>
  Ref<T> GetComponentInParents() const {
    return object->GetComponentInParents<T>();
  }

 protected:
  // Once, when the object first becomes active, whether or not this component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first of the per-frame hooks.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // After OnDisable, and only if OnCreate ran. References to everything destroyed along with it still hold.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*_paused*/) {}
  virtual void OnApplicationFocus(bool /*_focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  enum Phase { PHYSICS_STEP_PHASE, UPDATE_PHASE, LATE_UPDATE_PHASE, PHASE_COUNT };
  enum class Life : std::uint8_t { Dormant, Creating, Created, Dying };

  // Places in a phase's list that are not an index.
  static constexpr int UNLISTED = -1;
  static constexpr int HOOKLESS = -2;

  // The per-frame hooks. Reaching one of these defaults shows that the class has no such hook, and takes the component
  // off that phase's list for good. They are private so that an override cannot call them.
  virtual void OnPhysicsStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  // Runs whichever of OnCreate, OnEnable and OnDisable the current switches call for. Safe to re-enter from them.
  void Reconcile();
  // The last OnDisable; the component can never be enabled again. Returns whether OnDestroy is due.
  bool Retire();

  Object* object = nullptr;
  std::array<int, PHASE_COUNT> phaseSlots{UNLISTED, UNLISTED, UNLISTED};
  Life life = Life::Dormant;
  bool enabled = true;
  bool isRunning = false;
  bool hadFirstFrame = false;
  bool mayHaveRoutines = false;
  BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

}  // namespace engine
