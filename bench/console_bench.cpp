// What the developer console costs a player while it is closed: whole frames of a busy run with the console and
// without it, and one log line, which a closed console only keeps in its bounded queue.

#include <benchmark/benchmark.h>

#include "bench/busy_run.h"
#include "engine/core/log.h"
#include "sdk/devtools/console/debug_console.h"

namespace Prototypes::Duvodoved::Gameplay {
namespace {

// Arg 1 keeps the console as every player has it, closed; 0 takes it out of the scene.
void ClosedConsole(benchmark::State& _state) {
  BusyRun run(300);
  if (sdk::DebugConsole::console_open()) _state.SkipWithError("The console is open");
  if (_state.range(0) == 0) Object::Find("DebugConsole")->DestroyNow();
  for (auto _ : _state) run.Step();
}
BENCHMARK(ClosedConsole)
    ->ArgName("present")
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(BusyRun::FRAMES)
    ->Unit(benchmark::kMillisecond);

// Through every listener of the engine's log, the closed console's among them, without the standard output.
void ClosedConsoleLog(benchmark::State& _state) {
  BusyRun run(0);
  const engine::LogMessage message{"Analytics: Track event request: MainMenu MissionCompleted daily_login", "",
                                   engine::LogType::Log};
  for (auto _ : _state) engine::Log::OnMessage.Raise(message);
}
BENCHMARK(ClosedConsoleLog)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Prototypes::Duvodoved::Gameplay
