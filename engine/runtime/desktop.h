#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/render/window.h"
#include "engine/runtime/event_pump.h"

namespace engine {

// The engine on a real machine: a window, the sound device, and frames in real time. From its creation on, SIGINT,
// SIGTERM and SIGHUP ask for an orderly quit; a second one ends the process at once. It logs how long the first frame
// and each change of scene took to show, which are the waits a player notices.
class Desktop {
 public:
  using Clock = std::chrono::steady_clock;

  // Throws when there is no screen. `_launched` is when the process began, for the first frame's log line.
  Desktop(const std::string& _title, Clock::time_point _launched);
  Desktop(const Desktop&) = delete;
  ~Desktop();

  void SetIcon(const Bitmap& _picture) { window.SetIcon(_picture); }

  // Returns when the player, the game or a signal asks to quit.
  void Run();

 private:
  void SleepUntilNextFrame();
  void LogWaits();

  Window window;
  EventPump events{window};
  Clock::time_point launched;
  Clock::time_point nextFrame;
  bool isFirstFrameShown = false;
  std::optional<Clock::time_point> loadBegan;
  std::string shownScene;
};

}  // namespace engine
