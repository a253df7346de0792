// Runs the benchmarks on the game's own content and a virtual clock. Each leaves the engine empty when it ends.

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "platform/files/folders.h"
#include "platform/time/clock.h"

int main(int _count, char** _arguments) {
  benchmark::Initialize(&_count, _arguments);
  if (benchmark::ReportUnrecognizedArguments(_count, _arguments)) return EXIT_FAILURE;

  platform::Clock::UseVirtualTime();
  const app::Program program({.dataFolder = platform::Folders::Program() / "bench-data", .seed = 1});
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
