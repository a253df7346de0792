#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

// Names one life of one slot in a process-wide table. When the life ends the slot's generation moves on, so a stale
// handle can never be mistaken for whatever takes the slot next. Main thread only.
class Handle {
 public:
  bool IsAlive() const { return generations[index] == generation; }
  std::uint64_t GetKey() const { return std::uint64_t{generation} << 32 | index; }
  bool operator==(const Handle&) const = default;

 private:
  friend class Owner;
  friend class Tracked;

  static Handle Acquire();
  void Release() const;

  // Slot 0 stays at generation 1 for ever: {0, 0} is never alive, {0, 1} always is.
  static constexpr std::uint32_t FIRST_SLOT = 1;
  static inline const std::uint32_t* generations = &FIRST_SLOT;

  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

// Base of everything that a Ref can point at or that can own a callback: objects, components, and any plain class that
// wants the same safety. Interfaces do not derive from it; the classes that implement them do. A copy is a new
// identity.
class Tracked {
 public:
  Tracked() : handle(Handle::Acquire()) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { handle.Release(); }

  Handle GetHandle() const { return handle; }

 protected:
  // Kills every Ref to this and every callback that it owns, ahead of the destructor.
  void Expire() const { handle.Release(); }

 private:
  Handle handle;
};

template <class T>
class Ref;

// Whose life a callback, timer or tween is tied to. Once the owner is gone, the work is dropped without a word.
class Owner {
 public:
  Owner() = default;
  Owner(const Tracked* _owner) : handle(_owner ? _owner->GetHandle() : Handle()) {}
  Owner(const Tracked& _owner) : handle(_owner.GetHandle()) {}
  template <class T>
  Owner(const Ref<T>& _owner) : handle(_owner.GetHandle()) {}

  // For static services, which last as long as the process.
  static Owner Process() {
    Owner owner;
    owner.handle.generation = Handle::FIRST_SLOT;
    return owner;
  }

  bool IsAlive() const { return handle.IsAlive(); }
  bool operator==(const Owner&) const = default;

 private:
  Handle handle;
};

}  // namespace engine
