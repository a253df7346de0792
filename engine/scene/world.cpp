#include "engine/scene/world.h"

#include <array>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<Object>> objects;

// In order of enabling. A component that leaves leaves a null, so that a walk in progress keeps its place.
std::array<std::vector<Component*>, 3> phases;
// The nulls in each, so that a walk need not close up a list that has none: a crowd would otherwise have every
// component of it written to at each walk.
std::array<size_t, 3> phaseHoles{};
// How many components a walk asks memory for ahead of the one it runs.
constexpr size_t PREFETCH_AHEAD = 6;
std::vector<Ref<Component>> awaitingFirstFrame;

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;

// Destroyed this frame. Their memory stays, so raw pointers taken earlier in the frame are safe to follow.
std::vector<std::unique_ptr<Tracked>> graveyard;

}  // namespace

Object& World::Assemble(std::string _name, std::unique_ptr<Transform> _transform, Transform* _parent) {
  Object& object = *objects.emplace_back(std::make_unique<Object>(std::move(_name), std::move(_transform)));
  object.worldIndex = objects.size() - 1;
  if (_parent) object.transform->Link(_parent);
  return object;
}

void World::Introduce(Object& _root, Transform* _parent) {
  Attach(_root, _parent);
  RefreshActivity(_root);
}

void World::Introduce(std::span<Object* const> _roots) {
  std::vector<Component*> affected;
  for (Object* root : _roots) {
    Attach(*root, nullptr);
    PropagateActivity(*root, affected);
  }
  for (Component* component : affected) component->Reconcile();
}

std::vector<Object*> World::GetActiveObjects() {
  std::vector<Object*> active;
  for (const Transform* root : roots) {
    if (!root->GetObject().IsActive()) continue;
    const std::vector<Object*> subtree = root->GetObject().GetSubtree(Search::ActiveOnly);
    active.insert(active.end(), subtree.begin(), subtree.end());
  }
  return active;
}

void World::Attach(Object& _object, Transform* _parent) {
  _object.transform->Unlink();
  _object.transform->Link(_parent);
  _object.isInScene = true;
}

void World::RefreshActivity(Object& _object) {
  // All switches are set before any hook runs, so a hook sees the whole subtree in its new state.
  std::vector<Component*> affected;
  PropagateActivity(_object, affected);
  for (Component* component : affected) component->Reconcile();
}

void World::PropagateActivity(Object& _object, std::vector<Component*>& _affected) {
  const Transform* parent = _object.transform->parent;
  const bool active = _object.isActive && (parent ? parent->GetObject().isActiveInHierarchy : _object.isInScene);
  if (std::exchange(_object.isActiveInHierarchy, active) == active) return;

  for (const auto& component : _object.components) {
    if (component.get() != _object.transform) _affected.push_back(component.get());
  }
  for (Transform* child : _object.transform->children) PropagateActivity(child->GetObject(), _affected);
}

void World::Enlist(Component& _component) {
  if (!_component.hadFirstFrame) awaitingFirstFrame.push_back(_component);
  for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
    int& slot = _component.phaseSlots[phase];
    if (slot == Component::HOOKLESS) continue;
    slot = static_cast<int>(phases[phase].size());
    phases[phase].push_back(&_component);
  }
}

void World::Delist(Component& _component) {
  for (int phase = 0; phase < Component::PHASE_COUNT; ++phase) {
    Delist(_component, static_cast<Component::Phase>(phase), Component::UNLISTED);
  }
}

void World::Delist(Component& _component, Component::Phase _phase, int _mark) {
  int& slot = _component.phaseSlots[_phase];
  if (slot < 0) return;
  phases[_phase][std::exchange(slot, _mark)] = nullptr;
  ++phaseHoles[_phase];
}

void World::RunFirstFrames() {
  for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Component* component = awaitingFirstFrame[i].Get();
    if (!component || !component->isRunning || component->hadFirstFrame || IsDoomed(*component->object)) continue;
    component->hadFirstFrame = true;
    Guarded([&] { component->OnFirstFrame(); });
  }
  awaitingFirstFrame.clear();
}

void World::RunPhase(Component::Phase _phase, void (Component::*_hook)()) {
  RunFirstFrames();

  std::vector<Component*>& list = phases[_phase];
  if (std::exchange(phaseHoles[_phase], 0) > 0) {
    size_t kept = 0;
    for (Component* component : list) {
      if (!component) continue;
      component->phaseSlots[_phase] = static_cast<int>(kept);
      list[kept++] = component;
    }
    list.resize(kept);
  }
  const size_t count = list.size();

  // Whatever is enabled during the walk lies beyond `count` and waits for the next one.
  for (size_t i = 0; i < count; ++i) {
    // Asked for a few components ahead: those of a crowd do not all fit the cache, and each hook would otherwise
    // begin by waiting for its component's memory.
    if (const char* ahead =
            i + PREFETCH_AHEAD < count ? reinterpret_cast<const char*>(list[i + PREFETCH_AHEAD]) : nullptr) {
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + 64);
    }
    Component* component = list[i];
    if (component && component->hadFirstFrame) Guarded([&] { (component->*_hook)(); });
  }
}

void World::RunPhysicsStep() { RunPhase(Component::PHYSICS_STEP_PHASE, &Component::OnPhysicsStep); }

void World::RunUpdate() { RunPhase(Component::UPDATE_PHASE, &Component::OnUpdate); }

void World::RunLateUpdate() { RunPhase(Component::LATE_UPDATE_PHASE, &Component::OnLateUpdate); }

template <class Visit>
void World::ForEachAwakeComponent(Visit _visit) {
  for (const Object* object : GetActiveObjects()) {
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
      if (component && component->life == Component::Life::Created) Guarded([&] { _visit(*component); });
    }
  }
}

void World::NotifyPause(bool _paused) {
  const auto pause = [&](Component& _component) { _component.OnApplicationPause(_paused); };
  if (!_paused) ForEachAwakeComponent(pause);
  ForEachAwakeComponent([&](Component& _component) { _component.OnApplicationFocus(!_paused); });
  if (_paused) ForEachAwakeComponent(pause);
}

void World::NotifyQuit() {
  ForEachAwakeComponent([](Component& _component) { _component.OnApplicationQuit(); });
}

bool World::IsDoomed(const Object& _object) {
  return _object.isDoomed || (_object.GetParent() && IsDoomed(*_object.GetParent()));
}

void World::DestroyLater(Object& _object) {
  if (!std::exchange(_object.isDoomed, true)) doomedObjects.push_back(_object);
}

void World::DestroyLater(Component& _component) { doomedComponents.push_back(_component); }

void World::DestroyNow(const std::vector<Object*>& _objects) {
  // Everything is disabled before anything is destroyed, and nothing expires until all hooks have run. A hook may move
  // a child out of harm's way, as a pool does, so each pass looks at the hierarchy afresh.
  for (Object* object : _objects) object->isDoomed = true;
  for (Object* object : _objects) object->SetActive(false);

  for (const Object* root : _objects) {
    for (Object* object : root->GetSubtree(Search::IncludeInactive)) {
      for (size_t i = 0; i < object->components.size() && IsDoomed(*object); ++i) {
        Component& component = *object->components[i];
        if (component.Retire()) Guarded([&] { component.OnDestroy(); });
      }
    }
  }

  for (Object* root : _objects) {
    if (!root->GetHandle().IsAlive()) continue;
    root->transform->Unlink();
    for (Object* object : root->GetSubtree(Search::IncludeInactive)) Bury(*object);
  }
}

void World::DestroyNow(Component& _component) {
  if (_component.Retire()) Guarded([&] { _component.OnDestroy(); });
  _component.Expire();

  auto& components = _component.object->components;
  const auto owned = std::ranges::find(components, &_component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*owned));
  components.erase(owned);
}

void World::Bury(Object& _object) {
  _object.isActiveInHierarchy = _object.isInScene = false;
  for (const auto& component : _object.components) {
    component->Retire();  // For one that a last hook added.
    component->Expire();
  }
  _object.Expire();

  const size_t index = _object.worldIndex;
  objects.back()->worldIndex = index;
  std::swap(objects[index], objects.back());
  graveyard.push_back(std::move(objects.back()));
  objects.pop_back();
}

void World::CollectDestroyed() {
  while (!doomedComponents.empty() || !doomedObjects.empty() || !graveyard.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
      if (object) object->DestroyNow();
    }
    std::exchange(graveyard, {});
  }
}

void World::UnloadScene() {
  // A dying object may leave new ones behind, such as a last effect; they go too.
  for (;;) {
    std::vector<Object*> leaving;
    for (const Transform* root : roots) {
      if (!root->GetObject().isKeptAcrossScenes) leaving.push_back(&root->GetObject());
    }
    if (leaving.empty()) break;
    DestroyNow(leaving);
  }
  CollectDestroyed();
}

void World::Clear() {
  UnloadScene();
  while (!objects.empty()) {
    std::vector<Object*> leaving;
    for (const auto& object : objects) {
      if (!object->GetParent()) leaving.push_back(object.get());
    }
    DestroyNow(leaving);
    CollectDestroyed();
  }
}

}  // namespace engine
