#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class Transform;

enum class Search { ActiveOnly, IncludeInactive };

// A named thing in the scene: a transform and the components that give it behaviour. The scene owns it. A template is
// an object too, one that never wakes and exists only to be cloned.
class Object final : public Tracked {
 public:
  // An empty, active object; a root of the scene unless it is given a parent.
  static Object& Create(std::string _name, Ref<Transform> _parent = nullptr);
  // The same with a UiTransform that fills its parent.
  static Object& CreateUi(std::string _name, Ref<Transform> _parent = nullptr);

  // The first active object of that name, in hierarchy order.
  static Ref<Object> Find(std::string_view _name);

  // For World, which makes and owns all objects.
  Object(std::string _name, std::unique_ptr<Transform> _transform);
  Object(const Object&) = delete;
  ~Object() override;

  const std::string& GetName() const { return name; }
  void SetName(std::string _name) { name = std::move(_name); }
  const std::string& GetTag() const { return tag; }
  void SetTag(std::string _tag) { tag = std::move(_tag); }
  int GetLayer() const { return layer; }
  void SetLayer(int _layer) { layer = _layer; }

  Object& GetObject() { return *this; }
  Transform& GetTransform() const { return *transform; }

  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  // The components of this object and its children are created, enabled or disabled before this returns.
  void SetActive(bool _active);

  // The root that this object is under survives scene loads.
  void KeepAcrossScenes();

  // At the end of the frame, with its children. Until then it stays usable, but gets no first-frame step.
  void Destroy();
  // References die at once. The memory lasts to the end of the frame, so a hook may destroy its own object.
  void DestroyNow();

  // The component is created and enabled before this returns, if the object is active.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> _component);

  // In the searches T may be an interface. Children come in hierarchy order, after the object itself.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(Search _search = Search::ActiveOnly) const {
    for (const Object* object : GetSubtree(_search)) {
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search _search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (const Object* object : GetSubtree(_search)) {
      for (const Ref<T>& match : object->GetComponents<T>()) found.push_back(match);
    }
    return found;
  }

  template <class T>
  Ref<T> GetComponentInParents() const {
    for (const Object* object = this; object; object = object->GetParent()) {
      if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // In the order of adding; the first is the transform.
  const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return components; }

  // This object, then its descendants in hierarchy order. ActiveOnly skips each inactive child with all below it.
  std::vector<Object*> GetSubtree(Search _search) const;

  // Null for a root.
  Object* GetParent() const;

 private:
  friend class World;

  std::string name;
  std::string tag;
  int layer = 0;
  Transform* transform;
  std::vector<std::unique_ptr<Component>> components;
  size_t worldIndex = 0;
  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isInScene = false;  // Of a root: false for a template, and while the object is being assembled.
  bool isKeptAcrossScenes = false;
  bool isDoomed = false;
};

Object& CloneObject(const Object& _source, Ref<Transform> _parent);
Component& CloneComponent(const Component& _source, Ref<Transform> _parent);

// Copies a template or a live object with its children, and returns the copy's counterpart of `_source`. The copy keeps
// the local placement, its name ends in "(Clone)", references within it point at the copy, and it is created and
// enabled before this returns.
template <class T>
T& Clone(const Ref<T>& _source, Ref<Transform> _parent = nullptr) {
  if constexpr (std::is_same_v<T, Object>) {
    return CloneObject(*_source, _parent);
  } else {
    return static_cast<T&>(CloneComponent(*_source, _parent));
  }
}

}  // namespace engine
