#pragma once

#include <optional>

#include "app/command_line.h"
#include "app/services.h"
#include "app/settings.h"

namespace app {

// One launch of the whole game, from start-up to shut-down; a process has room for one. It runs no frames itself: the
// real program steps it in a window, and playtests, tests and benchmarks on a virtual clock.
class Program {
 public:
  // Finds the content, reads the settings, opens the data folder and sets up the services. Throws ContentError or
  // FileError.
  explicit Program(LaunchOptions _options);
  Program(const Program&) = delete;
  ~Program() { Stop(); }

  const Settings& GetSettings() const { return settings; }
  Services& GetServices() { return *services; }

  // Runs the load hooks, then loads the first scene. Throws ContentError.
  void Start();
  // Runs the quit hooks, destroys everything and finishes writing. Does nothing unless it is started.
  void Stop();

 private:
  LaunchOptions options;
  Settings settings;
  std::optional<Services> services;
  bool isStarted = false;
};

}  // namespace app
