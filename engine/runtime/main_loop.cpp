/*
 * Runs one frame in a fixed order: clock and input, scene loading, physics, updates, tweens,
 * routines, interface, drawing, and last the removal of destroyed objects. While a modal callback
 * is set, a step serves only the interface, that callback and the drawing, and game time stands
 * still. The timing state and the callback are shared by the whole process.
 */
#include "engine/runtime/main_loop.h"

#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/audio_events.h"
#include "engine/content/content.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

// What a frame counts for when none came just before it: the first, and the first after the background.
constexpr double LONE_FRAME_SECONDS = 1.0 / 60;

// Every step that runs sets this one, modal steps too, and a change of background state clears it.
// The next one is set by full frames alone, so after a modal or a pause realDelta covers the whole
// gap, while delta does not.
std::optional<double> lastStepRealTime;
std::optional<double> lastFrameRealTime;
Duration lastFrameRealClock;
double physicsBacklog = 0;
Callback<> modal;

}  // namespace

void MainLoop::Step(const std::function<void()>& _draw) {
  if (Application::IsInBackground()) return;

  const double realNow = Time::Real();
  const double sinceLastStep = lastStepRealTime ? realNow - *lastStepRealTime : LONE_FRAME_SECONDS;
  lastStepRealTime = realNow;
  Log::Flush();
  Input::BeginFrame();

  Audio::SetFramesStopped(IsModal());
  if (IsModal()) {
    Interface::ProcessInput();
    modal();
    // BeginFrame has not run, so Time::Delta() would be stale here; the interface gets its own,
    // equally capped, time.
    Interface::Update(std::min(static_cast<float>(sinceLastStep), Time::MAX_DELTA));
    if (_draw) _draw();
    return;
  }

  BeginFrame(realNow, sinceLastStep);
  AudioEvents::Update(Time::Delta());
  Scenes::AdvanceLoad();
  World::RunFirstFrames();
  Application::RunPosted();
  Interface::ProcessInput();

  RunPhysics();
  World::RunUpdate();
  Tweens::Update();
  // Catches components that the updates and tweens have just made, so that their first-frame hook
  // precedes their late update.
  World::RunFirstFrames();
  Routines::ResumeTimed();
  World::RunLateUpdate();
  World::RunFirstFrames();

  Interface::Update(Time::Delta());
  if (_draw) _draw();
  Routines::ResumeAtEndOfFrame();
  // Comes last, so that whatever was destroyed during the frame stays usable until the frame is
  // over.
  World::CollectDestroyed();
}

void MainLoop::BeginFrame(double _realNow, double _sinceLastStep) {
  // After a long stall game time falls behind real time, which also bounds how many physics steps
  // one frame can owe.
  const double delta = std::min<double>(_sinceLastStep, Time::MAX_DELTA);
  const Duration before = std::exchange(Time::now, Duration(Time::seconds += delta));
  Time::step = Time::now - before;
  Time::delta = static_cast<float>(delta);
  Time::realDelta = static_cast<float>(lastFrameRealTime ? _realNow - *lastFrameRealTime : delta);
  // Rounded readings, subtracted, so that the steps add up without drift.
  const Duration realClock = _realNow;
  Time::realStep = lastFrameRealTime ? realClock - lastFrameRealClock : Duration(delta);
  ++Time::frameNumber;
  lastFrameRealTime = _realNow;
  lastFrameRealClock = realClock;
}

void MainLoop::RunPhysics() {
  // Hooks that read Time during physics see the fixed step; the frame's own values are put back
  // afterwards.
  const float frameDelta = std::exchange(Time::delta, Time::PHYSICS_STEP);
  const Duration frameStep = std::exchange(Time::step, Duration(Time::PHYSICS_STEP));
  // The remainder carries over. If the step were 0.02 s and 0.05 s were due, two steps would run,
  // 0.01 s would stay, and Interpolate would get 0.5.
  for (physicsBacklog += frameDelta; physicsBacklog >= Time::PHYSICS_STEP; physicsBacklog -= Time::PHYSICS_STEP) {
    Physics::BeginStep();
    World::RunPhysicsStep();
    Physics::FinishStep();
  }
  Physics::Interpolate(static_cast<float>(physicsBacklog / Time::PHYSICS_STEP));
  Time::delta = frameDelta;
  Time::step = frameStep;
}

void MainLoop::SetInBackground(bool _inBackground) {
  if (std::exchange(Application::isInBackground, _inBackground) == _inBackground) return;
  lastStepRealTime.reset();
  // On return from the background the sound stays stopped if a modal is still going.
  Audio::SetFramesStopped(_inBackground || IsModal());
  if (_inBackground) Input::ReleaseAll();
  World::NotifyPause(_inBackground);
  Application::OnPause.Raise(_inBackground);
}

// Called in the middle of a game frame, this does not cut it short: Step chooses its path near the
// start, so the callback first runs in the next step.
void MainLoop::BeginModal(Callback<> _everyFrame) { modal = std::move(_everyFrame); }

void MainLoop::EndModal() { modal = nullptr; }

bool MainLoop::IsModal() { return static_cast<bool>(modal); }

void MainLoop::Shutdown() {
  // The hooks run while the objects, tweens and content still exist; only then is anything
  // cleared.
  World::NotifyQuit();
  Application::OnQuit.Raise();

  Scenes::pending.reset();
  Scenes::activeName.clear();
  World::Clear();
  Tweens::Clear();
  Input::Clear();
  Interface::Clear();
  AudioEvents::Clear();
  Content::Clear();
  Log::Flush();
}

}  // namespace engine
