#pragma once

#include <memory>

namespace sdk {

// Where the SDK finds the outside library that implements `Interface`. The application installs one at load; without
// one, whatever needs it does nothing.
template <class Interface>
class Plugin {
 public:
  static void Install(std::shared_ptr<Interface> _implementation) { installed = std::move(_implementation); }
  static Interface* Get() { return installed.get(); }

 private:
  static inline std::shared_ptr<Interface> installed;
};

}  // namespace sdk
