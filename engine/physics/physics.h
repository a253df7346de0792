#pragma once

#include "engine/physics/contact_tracker.h"

namespace engine {

class Body;
class Collider;

// The simulation of bodies and colliders on the ground plane, without gravity, friction or spin. It reads transforms,
// shapes and layers afresh at each step, so the game may change any of them at any time.
class Physics {
 public:
  // At first every layer meets every other. The setting covers triggers too, and outlasts the scene.
  static void IgnoreLayerCollision(int _layer, int _otherLayer, bool _ignore = true);

 private:
  friend class Body;
  friend class Collider;
  friend class MainLoop;

  static void Add(Body& _body);
  static void Remove(Body& _body);
  static void Add(Collider& _collider);
  static void Remove(Collider& _collider);

  // Puts the bodies at their true positions, for the components' physics hooks.
  static void BeginStep();
  // Moves the bodies, then reports the contacts.
  static void FinishStep();
  // Shows the bodies that far from their previous position to their true one.
  static void Interpolate(float _fraction);

  static void MoveBodies();
  static bool IsCurrent(const Contact::Side& _side);
};

}  // namespace engine
