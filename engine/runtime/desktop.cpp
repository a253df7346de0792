#include "engine/runtime/desktop.h"

#include <signal.h>

#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/runtime/main_loop.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// How soon a minimised game notices a signal.
constexpr double BACKGROUND_WAIT_SECONDS = 0.1;

// When showing a frame waits for the screen, that wait should set the pace, and a sleep of just the same length would
// fight it.
constexpr double SCREEN_RATE_MARGIN = 1.02;

std::atomic<bool> wasSignalled = false;

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { wasSignalled = true; };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

}  // namespace

Desktop::Desktop(const std::string& _title, Clock::time_point _launched) : window(_title), launched(_launched) {
  CatchQuitSignals();
  Audio::OpenDevice();
}

Desktop::~Desktop() { Audio::CloseDevice(); }

void Desktop::Run() {
  while (!Application::IsQuitRequested() && !wasSignalled) {
    events.Pump(Application::IsInBackground() ? BACKGROUND_WAIT_SECONDS : 0);
    MainLoop::Step([this] { window.Present(); });
    LogWaits();
    SleepUntilNextFrame();
  }
}

void Desktop::LogWaits() {
  const auto secondsSince = [](Clock::time_point _start) {
    return fmt::format("{:.2f}", std::chrono::duration<double>(Clock::now() - _start).count());
  };
  if (!std::exchange(isFirstFrameShown, true)) {
    Log::Info("First frame shown " + secondsSince(launched) + " s after launch");
    shownScene = Scenes::GetActiveName();
  }
  // A load is seen from the end of the frame that asked for it, and the new scene once a frame of it has been shown.
  if (shownScene != Scenes::GetActiveName()) {
    shownScene = Scenes::GetActiveName();
    if (loadBegan) Log::Info("Scene " + shownScene + " shown " + secondsSince(*loadBegan) + " s after its load began");
    loadBegan.reset();
  } else if (!loadBegan && Scenes::IsLoading()) {
    loadBegan = Clock::now();
  }
}

void Desktop::SleepUntilNextFrame() {
  const int target = Application::GetTargetFrameRate();
  const int screenRate = window.GetRefreshRate();
  const double rate = target > 0 && target < screenRate ? target : screenRate * SCREEN_RATE_MARGIN;
  const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(1 / rate));
  // A late frame is not made up for with early ones.
  nextFrame = std::max(nextFrame + period, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(nextFrame);
}

}  // namespace engine
