#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace sdk {

// An event that content can answer without any code, by switching objects on and off. Listeners are called after that.
struct WiredEvent {
  void Invoke() const;

  std::vector<engine::Ref<engine::Object>> activate;
  std::vector<engine::Ref<engine::Object>> deactivate;
  engine::Event<> listeners;
};
BOOST_DESCRIBE_STRUCT(WiredEvent, (), (activate, deactivate))

}  // namespace sdk
