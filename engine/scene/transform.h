#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class UiTransform;

// Hears at once that a transform's world placement has changed, before anything reads it anew.
class TransformWatcher {
 public:
  // At the first change, of the transform or of one above it, since its world placement was last read. Nothing may
  // move, and no watcher come or go, in it.
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformWatcher() = default;
};

// Which placement stays as it is when an object changes its parent.
enum class Keep { World, Local };

// An object's place in the hierarchy and in space. World values are worked out when they are read, and kept until this
// transform or one above it changes.
class Transform : public Component {
 public:
  Ref<Transform> GetParent() const { return parent; }
  Transform& GetRoot();
  // Becomes the last child; without a parent, a root of the scene.
  void SetParent(Ref<Transform> _parent, Keep _keep = Keep::World);
  bool IsWithin(const Transform& _ancestorOrSelf) const;

  // In sibling order. Copy the list before a walk that may re-parent or destroy.
  const std::vector<Transform*>& GetChildren() const { return children; }
  int GetChildCount() const { return static_cast<int>(children.size()); }
  Transform& GetChild(int _index) const { return *children.at(_index); }
  // By a path of names such as "Panel/Title", active or not.
  Ref<Transform> FindChild(std::string_view _path) const;

  int GetSiblingIndex() const;
  // An index beyond either end means that end.
  void SetSiblingIndex(int _index);
  void SetAsLastSibling();

  const Vec3& GetLocalPosition() const { return localPosition; }
  const Quat& GetLocalRotation() const { return localRotation; }
  const Vec3& GetLocalScale() const { return localScale; }
  virtual void SetLocalPosition(const Vec3& _position);
  void SetLocalRotation(const Quat& _rotation);
  void SetLocalScale(const Vec3& _scale);

  Vec3 GetPosition() const { return GetWorldMatrix()[3]; }
  Quat GetRotation() const;
  // Exact unless a rotation lies between two uneven scales.
  Vec3 GetWorldScale() const;
  void SetPosition(const Vec3& _position);
  void SetRotation(const Quat& _rotation);

  Vec3 GetRight() const { return GetRotation() * RIGHT; }
  Vec3 GetUp() const { return GetRotation() * UP; }
  Vec3 GetForward() const { return GetRotation() * FORWARD; }

  // Along the world's axes.
  void Translate(const Vec3& _offset) { SetPosition(GetPosition() + _offset); }
  // About its own axes.
  void Rotate(const Vec3& _eulerDegrees) { SetLocalRotation(glm::normalize(localRotation * Euler(_eulerDegrees))); }
  // Turns local +z towards the point; stays as it is when it stands on it.
  void LookAt(const Vec3& _point);

  Vec3 ToWorld(const Vec3& _localPoint) const { return GetWorldMatrix() * glm::vec4(_localPoint, 1); }
  // An axis scaled to nothing reads 0.
  Vec3 ToLocal(const Vec3& _worldPoint) const;

  const Matrix& GetWorldMatrix() const {
    if (isStale) UpdateWorldMatrix();
    return worldMatrix;
  }
  // Never 0, and new whenever the world matrix is worked out anew, so what is worked out from it can be kept until
  // this changes.
  std::uint64_t GetWorldStamp() const {
    if (isStale) UpdateWorldMatrix();
    return worldStamp;
  }

  // A watcher must remove itself before it goes.
  void AddWatcher(TransformWatcher& _watcher) { watchers.push_back(&_watcher); }
  void RemoveWatcher(TransformWatcher& _watcher) { std::erase(watchers, &_watcher); }

  // Null for an object outside the interface.
  virtual UiTransform* AsUi() { return nullptr; }

  // A transform of the same kind with the same local placement, not yet on any object.
  virtual std::unique_ptr<Transform> CopyPlacement() const;

 protected:
  void CopyPlacementFrom(const Transform& _source);
  virtual void OnParentChanged() {}

 private:
  friend class World;

  std::vector<Transform*>& GetSiblings() const;
  void Link(Transform* _parent);
  void Unlink();
  void MarkStale();
  void UpdateWorldMatrix() const;

  Transform* parent = nullptr;
  std::vector<Transform*> children;
  std::vector<TransformWatcher*> watchers;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  static inline std::uint64_t lastWorldStamp = 0;

  mutable Matrix worldMatrix;
  mutable std::uint64_t worldStamp = 0;
  mutable bool isStale = true;  // Everything below a stale transform is stale too.
};

}  // namespace engine
