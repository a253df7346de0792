#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

// Names one subscription, for an owner that has several on the same event.
enum class ListenerToken : std::uint32_t { None };

// A list of callbacks, called in the order in which they were added. A raise walks the list as it stood when the raise
// began, so listeners may add, remove or destroy anything, the event included. A listener ends with its owner: nobody
// has to unsubscribe in order to be safe.
template <class... Args>
class Event {
 public:
  ListenerToken Add(Callback<Args...> _callback) {
    const auto token = static_cast<ListenerToken>(++lastToken);
    Edit().push_back({std::move(_callback), token});
    return token;
  }

  template <class Who, class Function>
  ListenerToken Add(Who&& _owner, Function _function) {
    return Add(Callback<Args...>(std::forward<Who>(_owner), std::move(_function)));
  }

  // Removes all of this owner's listeners.
  void Remove(Owner _owner) {
    if (listeners) std::erase_if(Edit(), [&](const Listener& _each) { return _each.callback.GetOwner() == _owner; });
  }

  void Remove(ListenerToken _token) {
    if (listeners) std::erase_if(Edit(), [&](const Listener& _each) { return _each.token == _token; });
  }

  void Clear() { listeners.reset(); }
  bool HasListeners() const { return listeners && !std::all_of(listeners->begin(), listeners->end(), IsOrphan); }

  void Raise(Args... _args) const {
    if (!listeners) return;
    const auto snapshot = listeners;
    for (const Listener& listener : *snapshot) listener.callback(_args...);
  }

 private:
  struct Listener {
    Callback<Args...> callback;
    ListenerToken token;
  };
  using Listeners = std::vector<Listener>;

  static bool IsOrphan(const Listener& _listener) { return !_listener.callback; }

  // The list is copied only when it changes during a raise, so raising allocates nothing.
  Listeners& Edit() {
    if (!listeners) {
      listeners = std::make_shared<Listeners>();
    } else if (listeners.use_count() > 1) {
      listeners = std::make_shared<Listeners>(*listeners);
    }
    std::erase_if(*listeners, IsOrphan);
    return *listeners;
  }

  std::shared_ptr<Listeners> listeners;
  std::uint32_t lastToken = 0;
};

}  // namespace engine
