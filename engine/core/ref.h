#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/core/tracked.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(const std::type_info& _pointerType, bool _wasSet);

// A pointer that knows when its target is gone: it then tests false, and using it throws instead of touching freed
// memory. It owns nothing. T is a Tracked class or an interface that one implements, and may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* _target) : target(_target) {
    if (!_target) return;
    if constexpr (std::is_base_of_v<Tracked, U>) {
      handle = static_cast<const Tracked*>(_target)->GetHandle();
    } else {
      handle = dynamic_cast<const Tracked&>(*_target).GetHandle();
    }
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& _target) : Ref(&_target) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& _other) : target(_other.Get()), handle(_other.GetHandle()) {}

  explicit operator bool() const { return handle.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle.IsAlive()) ThrowDeadRef(typeid(T*), handle != Handle());
    return *target;
  }

  // Null when the target is gone. The pointer is good for this frame only.
  T* Get() const { return handle.IsAlive() ? target : nullptr; }

  // Empty when the target is gone or is not a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Handle GetHandle() const { return handle; }

  // Identity outlasts the target, so a dead entry can still be found in a list and removed.
  template <class U>
  bool operator==(const Ref<U>& _other) const {
    return handle == _other.GetHandle();
  }
  bool operator==(const T* _other) const { return Get() == _other; }

 private:
  T* target = nullptr;
  Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& _ref) const { return _ref.GetHandle().GetKey(); }
};
