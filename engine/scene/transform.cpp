/*
 * Keeps the hierarchy of transforms and works out world placement on demand. Setters change local
 * values and call MarkStale, which tells watchers and spreads to the children; the next read of a
 * world matrix rebuilds it, ancestors first. World setters convert through the parent into local
 * values. Link and Unlink keep the parent pointer and the sibling list in step, with World::roots
 * serving transforms without a parent.
 */
#include "engine/scene/transform.h"

#include <limits>

#include "engine/core/traced_error.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Vec3 DivideOr(const Vec3& _value, const Vec3& _divisor, const Vec3& _fallback) {
  Vec3 result = _fallback;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(_divisor[axis]) > 1e-8f) result[axis] = _value[axis] / _divisor[axis];
  }
  return result;
}

}  // namespace

Transform& Transform::GetRoot() { return parent ? parent->GetRoot() : *this; }

void Transform::SetParent(Ref<Transform> _parent, Keep _keep) {
  if (_parent == parent) return;
  if (_parent && _parent->IsWithin(*this)) throw TracedError(GetName() + " cannot become a child of itself");

  // Read before Attach, after which the same local values mean another place in the world.
  const Vec3 position = GetPosition();
  const Quat rotation = GetRotation();
  const Vec3 scale = GetWorldScale();
  World::Attach(GetObject(), _parent.Get());
  if (_keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes 3 locally; on an axis where the
    // parent's scale is about 0, the present local scale stays.
    SetLocalScale(parent ? DivideOr(scale, parent->GetWorldScale(), localScale) : scale);
  }
  // Last, so that the hooks it runs find the object in its final placement.
  World::RefreshActivity(GetObject());
}

bool Transform::IsWithin(const Transform& _ancestorOrSelf) const {
  return this == &_ancestorOrSelf || (parent && parent->IsWithin(_ancestorOrSelf));
}

Ref<Transform> Transform::FindChild(std::string_view _path) const {
  const size_t slash = _path.find('/');
  for (Transform* child : children) {
    if (child->GetName() != _path.substr(0, slash)) continue;
    // Only the first child of a matching name is searched further, even if a later namesake holds
    // the rest of the path.
    return slash == std::string_view::npos ? child : child->FindChild(_path.substr(slash + 1));
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const auto& siblings = GetSiblings();
  return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int _index) {
  auto& siblings = GetSiblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts among the others, as this one is already out: in A, B, C, moving A to 1 gives
  // B, A, C.
  siblings.insert(siblings.begin() + std::clamp(_index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::SetLocalPosition(const Vec3& _position) {
  localPosition = _position;
  MarkStale();
}

void Transform::SetLocalRotation(const Quat& _rotation) {
  localRotation = _rotation;
  MarkStale();
}

void Transform::SetLocalScale(const Vec3& _scale) {
  localScale = _scale;
  MarkStale();
}

Quat Transform::GetRotation() const { return parent ? parent->GetRotation() * localRotation : localRotation; }

Vec3 Transform::GetWorldScale() const { return parent ? parent->GetWorldScale() * localScale : localScale; }

void Transform::SetPosition(const Vec3& _position) {
  SetLocalPosition(parent ? parent->ToLocal(_position) : _position);
}

void Transform::SetRotation(const Quat& _rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->GetRotation()) * _rotation : _rotation);
}

void Transform::LookAt(const Vec3& _point) {
  const Vec3 direction = Normalized(_point - GetPosition());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Transform::ToLocal(const Vec3& _worldPoint) const {
  // Level by level rather than by an inverse matrix, which a popup at scale 0 does not have.
  const Vec3 inParent = parent ? parent->ToLocal(_worldPoint) : _worldPoint;
  return DivideOr(glm::conjugate(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

std::unique_ptr<Transform> Transform::CopyPlacement() const {
  auto copy = std::make_unique<Transform>();
  copy->CopyPlacementFrom(*this);
  return copy;
}

void Transform::CopyPlacementFrom(const Transform& _source) {
  // Sets the fields without MarkStale, so the target must still be stale, as a new transform is.
  localPosition = _source.localPosition;
  localRotation = _source.localRotation;
  localScale = _source.localScale;
}

std::vector<Transform*>& Transform::GetSiblings() const { return parent ? parent->children : World::roots; }

void Transform::Link(Transform* _parent) {
  parent = _parent;
  GetSiblings().push_back(this);
  MarkStale();
  OnParentChanged();
}

void Transform::Unlink() {
  // Done before the parent is cleared, as GetSiblings picks the list by it.
  std::erase(GetSiblings(), this);
  parent = nullptr;
}

void Transform::MarkStale() {
  // Everything below a stale transform is stale already, because rebuilding a child's matrix first
  // rebuilds its parent's; so the walk can end here.
  if (std::exchange(isStale, true)) return;
  for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
  for (Transform* child : children) child->MarkStale();
}

void Transform::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation);
  if (parent) {
    const Matrix& above = parent->GetWorldMatrix();
    // Leaves out the parent's translation, which only the position may receive.
    const auto turn = [&](const Vec3& _v) { return above[0] * _v.x + above[1] * _v.y + above[2] * _v.z; };
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] = turn(axes[axis] * localScale[axis]);
    worldMatrix[3] = turn(localPosition) + above[3];
  } else {
    for (int axis = 0; axis < 3; ++axis) worldMatrix[axis] = glm::vec4(axes[axis] * localScale[axis], 0);
    worldMatrix[3] = glm::vec4(localPosition, 1);
  }
  // One counter serves all transforms, so the stamps of two different ones never match.
  worldStamp = ++lastWorldStamp;
  isStale = false;
}

}  // namespace engine
