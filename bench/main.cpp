// Runs the benchmarks on the game's own content and a virtual clock. Each leaves the engine empty when it ends.
// Standard output holds their table alone: the game's log goes to bench.log beside the program.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/program.h"
#include "engine/core/log.h"
#include "platform/files/folders.h"
#include "platform/time/clock.h"

int main(int _count, char** _arguments) {
  benchmark::Initialize(&_count, _arguments);
  if (benchmark::ReportUnrecognizedArguments(_count, _arguments)) return EXIT_FAILURE;

  // Open until the process ends, for what is logged on the way out. Without it the log goes nowhere.
  engine::Log::PrintTo(std::fopen((platform::Folders::Program() / "bench.log").c_str(), "w"));
  platform::Clock::UseVirtualTime();
  const app::Program program({.dataFolder = platform::Folders::Program() / "bench-data", .seed = 1});
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
