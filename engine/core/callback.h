#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/tracked.h"

namespace engine {

// A function to call later, tied to an owner: `{this, &Door::Open}` or `{this, [this] { ... }}`. Calling one that is
// empty, or whose owner is gone, does nothing. It may be replaced or destroyed while it runs, and an exception that
// leaves it is logged. The function may take all of the arguments or none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Callback(Owner _owner, Function _function)
      : owner(_owner), function(Wrap(std::move(_function))) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* _owner, Method _method)
      : owner(_owner), function(Wrap(std::bind_front(_method, _owner))) {}

  explicit operator bool() const { return owner.IsAlive(); }
  Owner GetOwner() const { return owner; }

  void operator()(Args... _args) const {
    if (!owner.IsAlive()) return;
    const auto running = function;
    Guarded([&] { (*running)(std::forward<Args>(_args)...); });
  }

 private:
  using Stored = std::function<void(Args...)>;

  template <class Function>
  static std::shared_ptr<const Stored> Wrap(Function _function) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      return std::make_shared<const Stored>(std::move(_function));
    } else {
      return std::make_shared<const Stored>([call = std::move(_function)](Args...) mutable { call(); });
    }
  }

  Owner owner;
  std::shared_ptr<const Stored> function;
};

}  // namespace engine
