#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Owns every object and runs the components' hooks. This is the engine's own side of the scene: the game and the SDK go
// through Object, Component and Scenes.
class World {
 public:
  // Makes an object that sleeps, whatever is added to it, until its root is introduced.
  static Object& Assemble(std::string _name, std::unique_ptr<Transform> _transform, Transform* _parent);
  // Puts assembled objects into the scene, then creates and enables their components in hierarchy order.
  static void Introduce(Object& _root, Transform* _parent);
  static void Introduce(std::span<Object* const> _roots);

  static const std::vector<Transform*>& GetRoots() { return roots; }
  // In hierarchy order.
  static std::vector<Object*> GetActiveObjects();

  // Each phase first runs the first-frame steps that are pending.
  static void RunFirstFrames();
  static void RunPhysicsStep();
  static void RunUpdate();
  static void RunLateUpdate();

  static void NotifyPause(bool _paused);
  static void NotifyQuit();

  // Carries out the frame's Destroy calls and frees the memory. No hook may be on the stack.
  static void CollectDestroyed();
  // Destroys the roots that are not kept across scenes.
  static void UnloadScene();
  // Destroys everything, templates included.
  static void Clear();

 private:
  friend class Component;
  friend class Object;
  friend class Transform;

  static void Attach(Object& _object, Transform* _parent);
  static void RefreshActivity(Object& _object);
  static void PropagateActivity(Object& _object, std::vector<Component*>& _affected);

  static void Enlist(Component& _component);
  static void Delist(Component& _component);
  static void Delist(Component& _component, Component::Phase _phase, int _mark);
  static void RunPhase(Component::Phase _phase, void (Component::*_hook)());
  template <class Visit>
  static void ForEachAwakeComponent(Visit _visit);

  static bool IsDoomed(const Object& _object);
  static void DestroyLater(Object& _object);
  static void DestroyLater(Component& _component);
  static void DestroyNow(const std::vector<Object*>& _objects);
  static void DestroyNow(Component& _component);
  static void Bury(Object& _object);

  static inline std::vector<Transform*> roots;
};

}  // namespace engine
