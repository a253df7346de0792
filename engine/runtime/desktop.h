#pragma once

#include <chrono>
#include <string>

#include "engine/render/window.h"
#include "engine/runtime/event_pump.h"

namespace engine {

// The engine on a real machine: a window, the sound device, and frames in real time. From its creation on, SIGINT,
// SIGTERM and SIGHUP ask for an orderly quit; a second one ends the process at once.
class Desktop {
 public:
  // Throws when there is no screen.
  explicit Desktop(const std::string& _title);
  Desktop(const Desktop&) = delete;
  ~Desktop();

  // Returns when the player, the game or a signal asks to quit.
  void Run();

 private:
  void SleepUntilNextFrame();

  Window window;
  EventPump events{window};
  std::chrono::steady_clock::time_point nextFrame;
};

}  // namespace engine
