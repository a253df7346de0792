/*
 * Copies an object with all its descendants, inactive ones included, and returns the counterpart
 * of the object or component asked for. CopyObject builds the copies and records each pair under
 * the source's handle key. The constructor then copies the fields, remapping references through
 * that table, and only afterwards introduces the root to the world, so hooks meet finished fields.
 */
#include <algorithm>
#include <utility>

#include "engine/content/type_registry.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Copies in two passes, so that every counterpart exists before any reference is remapped.
class Cloner {
 public:
  Cloner(const Object& _source, Transform* _parent) {
    Object& root = CopyObject(_source, nullptr);
    for (const auto& [type, from, to] : components) {
      // Casting to a void pointer gives the start of the whole object, which may differ from the
      // address of its Component base.
      type->CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), counterparts);
    }
    root.SetName(_source.GetName() + "(Clone)");
    World::Introduce(root, _parent);
  }

  // Throws std::out_of_range for anything that was not part of the copied subtree.
  Tracked& CounterpartOf(const Tracked& _source) const { return *counterparts.at(_source.GetHandle().GetKey()); }

 private:
  struct CopiedComponent {
    const TypeInfo* type;
    const Component* from;
    Component* to;
  };

  Object& CopyObject(const Object& _source, Transform* _parent) {
    const Transform& transform = _source.GetTransform();
    Object& copy = World::Assemble(_source.GetName(), transform.CopyPlacement(), _parent);
    copy.SetTag(_source.GetTag());
    copy.SetLayer(_source.GetLayer());
    copy.SetActive(_source.IsActive());
    Pair(_source, copy);
    Pair(transform, copy.GetTransform());

    for (const auto& component : _source.GetAllComponents()) {
      // Assemble has already given the copy its transform, placement included; going on would add
      // a second one.
      if (component.get() == &transform) continue;
      const RegisteredType& type = TypeRegistry::Get(typeid(*component));
      Component& added = copy.AddComponent(type.createComponent());
      components.push_back({type.info, component.get(), &added});
      Pair(*component, added);
    }
    for (const Transform* child : transform.GetChildren()) CopyObject(child->GetObject(), &copy.GetTransform());
    return copy;
  }

  void Pair(const Tracked& _source, Tracked& _copy) { counterparts[_source.GetHandle().GetKey()] = &_copy; }

  Counterparts counterparts;
  std::vector<CopiedComponent> components;
};

}  // namespace

Object& CloneObject(const Object& _source, Ref<Transform> _parent) {
  return static_cast<Object&>(Cloner(_source, _parent.Get()).CounterpartOf(_source));
}

Component& CloneComponent(const Component& _source, Ref<Transform> _parent) {
  // A component cannot be copied alone: its whole object is cloned, children and all.
  return static_cast<Component&>(Cloner(_source.GetObject(), _parent.Get()).CounterpartOf(_source));
}

}  // namespace engine
