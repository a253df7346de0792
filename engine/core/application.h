#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

// The process as a whole: whether it is on screen, how fast it runs, and the way into it from other threads.
// Components hear of pause, focus and quit through their own hooks, before these events are raised.
class Application {
 public:
  static bool IsInBackground() { return isInBackground; }

  // The loop ends after the current frame.
  static void RequestQuit() { isQuitRequested = true; }
  static bool IsQuitRequested() { return isQuitRequested; }

  // 0 leaves the pace to the display.
  static void SetTargetFrameRate(int _framesPerSecond) { targetFrameRate = _framesPerSecond; }
  static int GetTargetFrameRate() { return targetFrameRate; }

  // The link that started the game or last reached it; empty when there was none.
  static const std::string& GetLink() { return link; }
  static void OpenLink(const std::string& _link);

  // Runs `_work` on the main thread at the start of a later frame, in the order of posting. Any thread may post.
  static void Post(std::function<void()> _work);

  static inline Event<bool> OnPause;
  static inline Event<> OnQuit;
  static inline Event<const std::string&> OnLinkOpened;

 private:
  friend class MainLoop;

  static void RunPosted();

  static inline bool isInBackground = false;
  static inline bool isQuitRequested = false;
  static inline int targetFrameRate = 0;
  static inline std::string link;
};

}  // namespace engine
