/*
 * Drives the main loop one frame at a time on a virtual clock and collects log messages through a
 * listener. RunFor and RunUntil turn seconds into frames and go through Step, so they share its
 * order of work.
 */
#include "tests/support/simulation.h"

#include "engine/runtime/main_loop.h"
#include "engine/scene/world.h"
#include "platform/tasks/task.h"
#include "platform/time/clock.h"
#include "tests/support/showcase.h"
#include "tests/support/training_target.h"

using namespace engine;

namespace {

constexpr double BACKGROUND_PATIENCE_SECONDS = 2;

}  // namespace

Simulation::Simulation() {
  platform::Clock::UseVirtualTime();
  RegisterShowcase();
  RegisterTrainingTarget();
  Log::OnMessage.Add(this, [this](const LogMessage& _message) {
    logged.push_back(_message.text);
    // An exception is kept in both lists, so taking it does not remove it from the log.
    if (_message.type == LogType::Exception) exceptions.push_back(_message.text);
  });
}

Simulation::~Simulation() { Expire(); }

void Simulation::Step(int _frames) {
  for (int i = 0; i < _frames; ++i) {
    // Background tasks get their chance before the clock moves, so their results are there for the
    // coming frame. The wait is limited, so a task that does not end cannot hang the test.
    platform::Task::WaitForAll(BACKGROUND_PATIENCE_SECONDS);
    platform::Clock::Advance(frameSeconds);
    MainLoop::Step();
    OnFrameDone();
  }
}

void Simulation::RunFor(double _seconds) { Step(RoundToInt(_seconds / frameSeconds)); }

bool Simulation::RunUntil(const std::function<bool()>& _isDone, double _maxSeconds) {
  // At 60 frames a second, 10 seconds allow 600 frames. The condition is tested before the first
  // frame and again after the last, so one that already holds costs no frame, even with a limit of
  // 0.
  for (int frames = RoundToInt(_maxSeconds / frameSeconds); !_isDone(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

Object& Simulation::FindObject(std::string_view _name) {
  for (const Transform* root : World::GetRoots()) {
    // Inactive objects are searched too. When names repeat, the first in root and subtree order
    // wins.
    for (Object* object : root->GetObject().GetSubtree(Search::IncludeInactive)) {
      if (object->GetName() == _name) return *object;
    }
  }
  throw std::runtime_error(fmt::format("There is no object named {}", _name));
}

int Simulation::CountLogged(std::string_view _text) const {
  return static_cast<int>(
      std::ranges::count_if(logged, [&](const std::string& _line) { return _line.find(_text) != std::string::npos; }));
}

std::vector<std::string> Simulation::TakeExceptions() { return std::exchange(exceptions, {}); }
