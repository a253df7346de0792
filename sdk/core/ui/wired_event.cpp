/*
 * Switches objects off before others on, so an object in both lists ends up active.
 */
#include "sdk/core/ui/wired_event.h"

namespace sdk {

void WiredEvent::Invoke() const {
  for (const auto& object : deactivate) {
    if (object) object->SetActive(false);
  }
  for (const auto& object : activate) {
    if (object) object->SetActive(true);
  }
  listeners.Raise();
}

}  // namespace sdk
