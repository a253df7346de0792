/*
 * Makes objects, hands activity changes and destruction to World, and walks the hierarchy for
 * searches. An object owns its components, its transform among them, while World owns the object.
 */
#include "engine/scene/object.h"

#include "engine/scene/ui_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Object& CreateWith(std::unique_ptr<Transform> _transform, std::string _name, Ref<Transform> _parent) {
  // Assembled without a parent: Introduce is what places the finished object under it.
  Object& object = World::Assemble(std::move(_name), std::move(_transform), nullptr);
  World::Introduce(object, _parent.Get());
  return object;
}

void CollectSubtree(const Transform& _root, Search _search, std::vector<Object*>& _objects) {
  _objects.push_back(&_root.GetObject());
  for (const Transform* child : _root.GetChildren()) {
    // Tests the child's own switch, not its state in the hierarchy, so a template or a
    // switched-off object can still be searched. The starting object is included even when
    // inactive.
    if (_search == Search::IncludeInactive || child->GetObject().IsActive()) CollectSubtree(*child, _search, _objects);
  }
}

}  // namespace

Object& Object::Create(std::string _name, Ref<Transform> _parent) {
  return CreateWith(std::make_unique<Transform>(), std::move(_name), _parent);
}

Object& Object::CreateUi(std::string _name, Ref<Transform> _parent) {
  return CreateWith(std::make_unique<UiTransform>(), std::move(_name), _parent);
}

Ref<Object> Object::Find(std::string_view _name) {
  for (Object* object : World::GetActiveObjects()) {
    if (object->name == _name) return object;
  }
  return nullptr;
}

Object::Object(std::string _name, std::unique_ptr<Transform> _transform)
    : name(std::move(_name)), transform(_transform.get()) {
  // The raw pointer was taken in the initialiser, before this move empties the parameter. The
  // object is not yet active in the hierarchy, so no hook runs here.
  AddComponent(std::move(_transform));
}

Object::~Object() = default;

void Object::SetActive(bool _active) {
  if (isActive == _active) return;
  isActive = _active;
  World::RefreshActivity(*this);
}

void Object::KeepAcrossScenes() { transform->GetRoot().GetObject().isKeptAcrossScenes = true; }

void Object::Destroy() { World::DestroyLater(*this); }

void Object::DestroyNow() { World::DestroyNow({this}); }

Component& Object::AddComponent(std::unique_ptr<Component> _component) {
  // Refers to the component itself, not to its slot, so it holds even if a hook adds more
  // components and the vector grows.
  Component& component = *components.emplace_back(std::move(_component));
  // Must precede Reconcile, which reads the object's activity.
  component.object = this;
  component.Reconcile();
  return component;
}

std::vector<Object*> Object::GetSubtree(Search _search) const {
  std::vector<Object*> objects;
  CollectSubtree(*transform, _search, objects);
  return objects;
}

Object* Object::GetParent() const {
  const Transform* parent = transform->GetParent().Get();
  return parent ? &parent->GetObject() : nullptr;
}

}  // namespace engine
