#pragma once

namespace engine {

// Logs the exception being handled, with the type Exception.
void LogCurrentException();

// Runs game code so that an exception costs that one call and not the frame.
template <class Function>
void Guarded(Function&& _function) {
  try {
    _function();
  } catch (...) {
    LogCurrentException();
  }
}

}  // namespace engine
