#pragma once

// A component implements these to hear of the contacts of the colliders on its own object, while it is enabled. Both
// objects of a contact hear of it after the physics step, so a listener may disable or destroy anything. The first step
// of a contact is an enter and each later one a stay.
namespace engine {

class Collider;

// For a trigger and a solid collider that overlap. Two triggers do not sense each other.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*_other*/) {}
  virtual void OnTriggerStay(Collider& /*_other*/) {}
  // Also when either collider was switched off, but not when one was destroyed.
  virtual void OnTriggerExit(Collider& /*_other*/) {}

 protected:
  ~ITriggerListener() = default;
};

// For a body that touches another solid collider.
class ICollisionListener {
 public:
  virtual void OnCollisionEnter(Collider& /*_other*/) {}
  virtual void OnCollisionStay(Collider& /*_other*/) {}

 protected:
  ~ICollisionListener() = default;
};

}  // namespace engine
